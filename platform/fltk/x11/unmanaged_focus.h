#pragma once
// The keyboard focus on an X server without a window manager, where nobody gives a newly
// mapped window the focus and keys go to whatever window the pointer is over.

class Fl_Window;

namespace fltk_backend {

// Whether a window manager runs: the root window's _NET_SUPPORTING_WM_CHECK names a window
// whose own property names itself (one left behind by a window manager that has gone does not).
bool WindowManagerRunning();

// Gives the shown window the input focus when no window manager does.
void TakeFocusWhenUnmanaged(Fl_Window& window);

}  // namespace fltk_backend
