#pragma once
// The form's keyboard, ahead of the controls (the part a dialog manager plays): Tab and
// Shift+Tab go through the tab order, the arrows on a button to the next or previous
// control, Enter clicks the focused button and does nothing in a field, Escape does
// nothing. Space on a button is the system button's own: pressed on the key, clicked on
// its release.

#include <windows.h>

namespace win32 {

// True when the key message was the form's and must go no further.
bool HandleFormKey(const MSG& message);

}  // namespace win32
