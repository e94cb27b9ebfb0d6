#pragma once
// The application's own window: shown but never seen (it has no size), it carries the
// application's title and the task bar's entry, owns the forms and the error box, minimizes
// with them and passes the focus on to them when it gets it.

#include <windows.h>

namespace win32_backend {

// Created on first use with the application's title.
HWND ApplicationWindow();

// Gives it the application's icon, once; the form does so after its first frame.
void SetApplicationWindowIcons();

}  // namespace win32_backend
