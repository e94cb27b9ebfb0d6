#include "fltk/x11/unmanaged_focus.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace fltk_backend {

namespace {

// The window a window's _NET_SUPPORTING_WM_CHECK names; None without one.
Window SupportingWmCheck(Window window) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(fl_display, window,
                           XInternAtom(fl_display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &remaining, &data) == Success &&
        data) {
        if (type == XA_WINDOW && format == 32 && count == 1)
            named = *reinterpret_cast<Window*>(data);
        XFree(data);
    }
    return named;
}

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

bool WindowManagerRunning() {
    const Window check = SupportingWmCheck(RootWindow(fl_display, fl_screen));
    if (check == None) return false;
    // The named window may be gone: its BadWindow is expected, not reported.
    XSync(fl_display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    const Window self = SupportingWmCheck(check);
    XSync(fl_display, False);
    XSetErrorHandler(previous);
    return self == check;
}

void TakeFocusWhenUnmanaged(Fl_Window& window) {
    if (!window.shown() || WindowManagerRunning()) return;
    // Unmanaged, the window is mapped as soon as the server takes FLTK's map request, which
    // went before this one.
    XSetInputFocus(fl_display, fl_xid(&window), RevertToPointerRoot, CurrentTime);
}

}  // namespace fltk_backend
