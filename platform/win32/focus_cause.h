#pragma once
// How the focus arrives (keyboard.h's TFocusCause): the system moves it inside its own
// handling of a click or a key, so the backend notes which one it is handling.

#include <functional>

#include "keyboard.h"

namespace win32_backend {

// How a focus arriving now came: by a click or a key while one is being handled, by the
// system otherwise.
TFocusCause CurrentFocusCause();
void WithFocusCause(TFocusCause cause, const std::function<void()>& step);

}  // namespace win32_backend
