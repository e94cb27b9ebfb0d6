#pragma once
// What Win32 adds to the model's exception guard (exception_guard.h): a report that has to
// wait until painting is over, carried by a message to the window that painted.

#include <windows.h>

#include <functional>

#include "exception_guard.h"

namespace win32_backend {

// Runs a painting step; an exception is reported once painting is over, by a message
// posted to `window` (see ReportDeferred). False when the step failed.
bool GuardedPaint(HWND window, const std::function<void()>& step);

// The message GuardedPaint posts; its window procedure calls ReportDeferred.
inline constexpr UINT kReportMessage = WM_APP + 1;
void ReportDeferred();

}  // namespace win32_backend
