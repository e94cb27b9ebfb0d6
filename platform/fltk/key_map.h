#pragma once
// FLTK's keys, modifiers and focus events in the model's words (keyboard.h): the peers ask
// the model with these and carry out its answer.

#include "keyboard.h"

namespace fltk_backend {

// The key of the event being handled (Fl::event_key()), and its modifiers.
TKey EventKey();
TShiftState EventShift();

// Why the focus arrives, by the event being handled when it does: a mouse press, a key,
// or anything else (the program, the window becoming active).
TFocusCause EventFocusCause();

}  // namespace fltk_backend
