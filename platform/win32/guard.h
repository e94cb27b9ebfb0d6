#pragma once
// What Win32 adds to the model's exception guard (exception_guard.h): a report that has to
// wait until painting is over, carried by a message to the window that painted.

#include <windows.h>

#include <exception>

#include "exception_guard.h"

namespace win32_backend {

// Reports an exception of a painting step once painting is over, by a message posted to
// `window` (see ReportDeferred).
void ReportAfterPaint(HWND window, std::exception_ptr error);

// The message ReportAfterPaint posts; its window procedure calls ReportDeferred.
inline constexpr UINT kReportMessage = WM_APP + 1;
void ReportDeferred();

}  // namespace win32_backend
