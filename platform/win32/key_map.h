#pragma once
// Virtual keys and the modifiers held in the model's words (keyboard.h).

#include <windows.h>

#include "keyboard.h"

namespace win32_backend {

// A virtual key (VK_*) and the modifiers held now.
TKey KeyOf(WPARAM virtualKey);
TShiftState CurrentShift();

}  // namespace win32_backend
