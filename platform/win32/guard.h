#pragma once
// The model's handlers run inside window procedures, and no exception may cross one:
// these hand it to the application object instead.

#include <windows.h>

#include <functional>

namespace win32 {

// Runs the handler; an exception that escapes it is reported at once.
void Guarded(const std::function<void()>& handler);
// Runs a painting step; an exception is reported once painting is over, by a message
// posted to `window` (see ReportDeferred). False when the step failed.
bool GuardedPaint(HWND window, const std::function<void()>& step);

// The message GuardedPaint posts; its window procedure calls ReportDeferred.
inline constexpr UINT kReportMessage = WM_APP + 1;
void ReportDeferred();

}  // namespace win32
