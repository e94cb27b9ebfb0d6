#pragma once
// Keys and the focus in the model's words (keyboard.h), and the form's keyboard ahead of
// the controls: each key a control is about to get goes to the model first (TWinControl::
// KeyDown), which moves the focus, clicks or leaves the key to the control. This takes the
// place of the dialog manager (IsDialogMessage), so that the tab order is the model's.

#include <windows.h>

#include <functional>

#include "keyboard.h"

namespace win32_backend {

// A virtual key (VK_*) and the modifiers held now.
TKey KeyOf(WPARAM virtualKey);
TShiftState CurrentShift();

// How a focus arriving now came: by a click or a key while one is being handled, by the
// system otherwise.
TFocusCause CurrentFocusCause();
void WithFocusCause(TFocusCause cause, const std::function<void()>& step);

// Hands a key message of the loop to the model; true when it goes no further.
bool HandleFormKey(const MSG& message);
// The focus left a button: a key held on it no longer clicks it when released.
void ForgetHeldKey(HWND window);

}  // namespace win32_backend
