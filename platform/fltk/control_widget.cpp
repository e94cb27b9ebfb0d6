/*
 * Ties a widget to its control and form window, then keeps its rectangle in step with the
 * control's, repainting both the place it leaves and the one it takes.
 */
#include "fltk/control_widget.h"

#include <FL/Fl_Window.H>

namespace fltk_backend {

void AttachWidget(Fl_Widget& widget, TControl& control, FormPeer& parent) {
    widget.user_data(&control);
    // The parent has to be a FormWindow; the cast relies on it.
    static_cast<FormWindow&>(parent).AddControl(widget, control.Windowed());
    FollowBounds(widget, control);
}

void FollowBounds(Fl_Widget& widget, const TControl& control) {
    const auto r = control.DeviceRect();
    if (widget.x() == r.left && widget.y() == r.top && widget.w() == r.width &&
        widget.h() == r.height)
        return;
    Repaint(widget, true);  // what was beneath the old rectangle
    widget.resize(r.left, r.top, r.width, r.height);
    Repaint(widget, true);
}

void Repaint(Fl_Widget& widget, bool transparent) {
    // A widget not yet on a window can only mark itself.
    if (transparent && widget.window())
        widget.window()->damage(FL_DAMAGE_ALL, widget.x(), widget.y(), widget.w(), widget.h());
    else
        widget.redraw();
}

}  // namespace fltk_backend
