#pragma once
// The form's keyboard ahead of the controls: the loop hands each key pressed or released
// in a form's window to the form (TForm::RouteKeyDown, RouteKeyUp) before the control with
// the focus sees it. This takes the place of the dialog manager (IsDialogMessage), so that
// the tab order is the model's.

#include <windows.h>

namespace win32_backend {

// Hands a key message of the loop to the model; true when it goes no further.
bool DispatchFormKey(const MSG& message);

}  // namespace win32_backend
