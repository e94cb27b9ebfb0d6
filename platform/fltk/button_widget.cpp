#include "fltk/button_widget.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "fltk/bevel.h"
#include "fltk/control_widget.h"
#include "fltk/fonts.h"
#include "fltk/guard.h"
#include "fltk/key_map.h"
#include "fltk/native_text.h"

namespace fltk_backend {

ButtonWidget::ButtonWidget(TButton& button, FormPeer& parent)
    : Fl_Widget(0, 0, 0, 0), button_(button) {
    box(FL_FLAT_BOX);
    AttachWidget(*this, button, parent);
}

void ButtonWidget::BoundsChanged() {
    FollowBounds(*this, button_);
}

void ButtonWidget::Invalidate() {
    redraw();
}

void ButtonWidget::SetFocus() {
    take_focus();
}

bool ButtonWidget::Focused() const {
    return Fl::focus() == this;
}

void ButtonWidget::SetMousePressed(bool pressed) {
    if (pressed == mousePressed_) return;
    mousePressed_ = pressed;
    redraw();
}

void ButtonWidget::Click() {
    Guarded([&] { button_.Click(); });
}

int ButtonWidget::handle(int event) {
    switch (event) {
        case FL_PUSH:
            if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
            if (Fl::focus() != this) take_focus();
            mouseDown_ = true;
            SetMousePressed(true);
            return 1;
        case FL_DRAG:
            if (mouseDown_) SetMousePressed(Fl::event_inside(this));
            return 1;
        case FL_RELEASE:
            if (!mouseDown_) return 1;
            mouseDown_ = false;
            if (mousePressed_) {
                SetMousePressed(false);
                Click();
            }
            return 1;
        case FL_FOCUS:
            redraw();
            Guarded([&] { button_.DoEnter(EventFocusCause()); });
            return 1;
        case FL_UNFOCUS:
            redraw();
            Guarded([&] { button_.DoExit(); });
            return 1;
        default:
            return Fl_Widget::handle(event);
    }
}

void ButtonWidget::draw() {
    const bool focused = Focused(), pressed = mousePressed_ || button_.Pressed();
    fl_color(ToNative(clBtnFace));
    fl_rectf(x(), y(), w(), h());
    int X = x(), Y = y(), W = w(), H = h();
    if (focused || pressed) {
        DrawFrame(X, Y, W, H, cl3DDkShadow, cl3DDkShadow);
        ++X, ++Y, W -= 2, H -= 2;
    }
    if (pressed)
        DrawFrame(X, Y, W, H, clBtnShadow, clBtnShadow);
    else
        DrawRaisedEdge(X, Y, W, H);
    fl_push_clip(x() + 2, y() + 2, w() - 4, h() - 4);
    DrawContent(pressed ? 1 : 0);
    fl_pop_clip();
    if (focused) DrawFocusRect(x() + 4, y() + 4, w() - 8, h() - 8);
}

void ButtonWidget::DrawContent(int shift) {
    SelectFont(button_.Font());
    const auto caption = ToNative(button_.Caption());
    const int textWidth = static_cast<int>(fl_width(caption.c_str()));
    const int left = x() + (w() - textWidth) / 2 + shift;
    const int top = y() + (h() - fl_height()) / 2 + shift;
    fl_draw(caption.c_str(), left, top + fl_height() - fl_descent());
}

}  // namespace fltk_backend
