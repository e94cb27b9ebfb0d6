#include "fltk/label_widget.h"

#include <FL/fl_draw.H>

#include "fltk/control_widget.h"
#include "fltk/fonts.h"
#include "fltk/native_text.h"

namespace fltk_backend {

LabelWidget::LabelWidget(TLabel& label, FormPeer& parent) : Fl_Widget(0, 0, 0, 0), label_(label) {
    box(FL_NO_BOX);
    AttachWidget(*this, label, parent);
}

void LabelWidget::BoundsChanged() {
    FollowBounds(*this, label_);
}

void LabelWidget::Invalidate() {
    Repaint(*this, label_.Transparent());
}

void LabelWidget::draw() {
    if (!label_.Visible()) return;
    fl_push_clip(x(), y(), w(), h());
    if (!label_.Transparent()) {
        fl_color(ToNative(label_.Color()));
        fl_rectf(x(), y(), w(), h());
    }
    SelectFont(label_.Font());
    fl_draw(ToNative(label_.Caption()).c_str(), x(), y() + fl_height() - fl_descent());
    fl_pop_clip();
}

}  // namespace fltk_backend
