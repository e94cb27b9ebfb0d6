#pragma once
// The X input method, which turns dead keys and Compose sequences into characters. FLTK
// 1.3 opens it in its display set-up, and Xlib then reads the locale's whole Compose table
// (about 15 ms for a UTF-8 locale) before the first frame. Here FLTK gets the display
// without one; the input method is opened once the first frame is out, or at the first key
// or focus event if one comes sooner, so that every key goes through it. Its input context
// goes to FLTK as fl_xim_ic, where FLTK's key handling looks for it.

#include <X11/Xlib.h>

namespace fltk_backend {

// fl_open_display(display), without FLTK's own input method.
void OpenFltkDisplayWithoutInputMethod(Display* display);

// Opens the input method from FLTK's loop, as soon as the events at hand are handled.
void OpenInputMethodSoon();

}  // namespace fltk_backend
