/*
 * Drops the focus events that keyboard grabs cause, through a system handler that runs before
 * FLTK's own handling.
 */
#include "fltk/x11/grab_focus.h"

#include <FL/Fl.H>
#include <FL/x.H>

namespace fltk_backend {

namespace {

int IgnoreGrabFocus(void* event, void*) {
    const auto& x = *static_cast<const XEvent*>(event);
    // Nonzero tells FLTK the event is dealt with.
    return (x.type == FocusIn || x.type == FocusOut) &&
           (x.xfocus.mode == NotifyGrab || x.xfocus.mode == NotifyUngrab);
}

}  // namespace

void IgnoreGrabFocusEvents() {
    // Initialised once, so repeated calls add no second handler.
    static const bool installed = [] {
        Fl::add_system_handler(IgnoreGrabFocus, nullptr);
        return true;
    }();
    (void)installed;
}

}  // namespace fltk_backend
