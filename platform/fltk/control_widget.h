#pragma once
// What every control's widget does as its peer: follow the control's rectangle, paint
// again when told, and stand on its form's window.

#include <FL/Fl_Widget.H>

#include "control.h"
#include "fltk/form_window.h"

namespace fltk_backend {

// Places the widget on the window and records its control in user_data().
void AttachWidget(Fl_Widget& widget, TControl& control, FormPeer& parent);
// Moves and sizes the widget to the control's rectangle at the device's pixels.
void FollowBounds(Fl_Widget& widget, const TControl& control);
// Paints the widget again, and what lies beneath it when it is transparent.
void Repaint(Fl_Widget& widget, bool transparent);

}  // namespace fltk_backend
