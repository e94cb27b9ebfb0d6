/*
 * Passes a label's changes to the shared widget helpers and has the model's painter draw it
 * through an FLTK canvas.
 */
#include "fltk/label_widget.h"

#include "fltk/control_widget.h"
#include "fltk/fltk_canvas.h"
#include "label_painter.h"

namespace fltk_backend {

LabelWidget::LabelWidget(TLabel& label, FormPeer& parent) : Fl_Widget(0, 0, 0, 0), label_(label) {
    box(FL_NO_BOX);
    AttachWidget(*this, label, parent);
}

void LabelWidget::BoundsChanged() {
    FollowBounds(*this, label_);
}

void LabelWidget::Invalidate() {
    // Transparency is asked at each repaint, not remembered here.
    Repaint(*this, label_.Transparent());
}

void LabelWidget::draw() {
    FltkCanvas canvas;
    PaintLabel(canvas, label_);
}

}  // namespace fltk_backend
