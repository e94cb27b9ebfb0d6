#pragma once

namespace fltk_backend {

// X tells a window that it lost the keyboard focus when some client grabs the keyboard, and
// that it has it again when the grab ends (focus events of the modes NotifyGrab and
// NotifyUngrab), though the focus never moved: FLTK's own popup menu grabs it so, and so do
// window managers and other programs for a moment. FLTK takes such events for real ones: it
// takes the focus from the field and gives it back as an activation of the window, which
// selects the field's whole text. A real change of focus comes with other modes.

// From now on, FLTK never sees those focus events.
void IgnoreGrabFocusEvents();

}  // namespace fltk_backend
