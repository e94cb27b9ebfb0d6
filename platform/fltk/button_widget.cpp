/*
 * Turns FLTK's mouse and focus events into the model button's click, enter and exit, and paints
 * the face from the state they leave. One flag lasts from press to release, the other follows the
 * pointer, and a release clicks only when both are set. Calls that can run the model's handlers go
 * through Guarded.
 */
#include "fltk/button_widget.h"

#include <FL/Fl.H>

#include "button_face.h"
#include "fltk/control_widget.h"
#include "fltk/fltk_canvas.h"
#include "fltk/guard.h"
#include "fltk/key_map.h"

namespace fltk_backend {

ButtonWidget::ButtonWidget(TButton& button, FormPeer& parent)
    : Fl_Widget(0, 0, 0, 0), button_(button) {
    // The widget starts empty; AttachWidget gives it the control's rectangle.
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
            // Dragged off, the button rises but mouseDown_ stays set, so coming back presses it
            // again.
            if (mouseDown_) SetMousePressed(Fl::event_inside(this));
            return 1;
        case FL_RELEASE:
            if (!mouseDown_) return 1;
            mouseDown_ = false;
            if (mousePressed_) {
                // Both flags are cleared before the click, so the button is already up while the
                // model's handler runs.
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
    FltkCanvas canvas;
    // A press by mouse or by key looks the same.
    PaintFace(canvas, {x(), y(), w(), h()},
              {.pressed = mousePressed_ || button_.Pressed(), .focused = Focused()});
}

void ButtonWidget::PaintFace(TCanvas& canvas, const TRect& bounds, ButtonState state) {
    PaintButtonFace(canvas, bounds, button_, state);
}

}  // namespace fltk_backend
