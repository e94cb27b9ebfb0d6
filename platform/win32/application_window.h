#pragma once
// The application's own window: never seen itself (it has no size), it carries the
// application's title, which the task bar shows, and owns the forms and the error box.

#include <windows.h>

namespace win32_backend {

// Created on first use with the application's title.
HWND ApplicationWindow();

}  // namespace win32_backend
