#pragma once
// The desktop's scale as Windows tells it to a program that declares itself aware of it
// (its manifest): the DPI of a window, or the system's before there is one. The functions
// that say a window's DPI came after XP, which the program runs on, so they are looked up
// when the program runs, and each answers as the older systems would where it is missing.

#include <windows.h>

namespace win32_backend {

// Windows 10's message for a window moved to a screen of another scale (WM_DPICHANGED),
// which XP's headers lack.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// The system's DPI: that of the screen where windows first appear (GetDeviceCaps).
int SystemDpi();
// The window's: GetDpiForWindow (Windows 10), else its screen's (GetDpiForMonitor,
// Windows 8.1), else the system's.
int WindowDpi(HWND window);
// The outer rectangle of a window with these styles around a client area at `dpi`
// (AdjustWindowRectExForDpi where there is one; AdjustWindowRectEx's frame is the
// system's DPI's).
RECT OuterRect(const SIZE& client, DWORD style, DWORD extendedStyle, int dpi);
// A system metric at `dpi` (GetSystemMetricsForDpi, else GetSystemMetrics).
int SystemMetric(int index, int dpi);

}  // namespace win32_backend
