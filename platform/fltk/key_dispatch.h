#pragma once
// Keys reach the model in one place, ahead of every widget: FLTK's event dispatch hands
// each key pressed or released in a form's window to the form (TForm::RouteKeyDown,
// RouteKeyUp), and only a key the model leaves to the native control goes on to FLTK's
// own handling (the focused widget, then shortcuts). The keys of other windows (the error
// box) and of a grab (a popup menu) go to FLTK alone.

namespace fltk_backend {

// From now on, keys go so; calling it again changes nothing.
void DispatchKeysToForms();

}  // namespace fltk_backend
