/*
 * Answers questions of scale by asking the newest Windows function first and falling back to older
 * ones. Lookup fetches each of the newer functions by name on first use into a static local, so a
 * later call only tests a pointer for null. WindowDpi's chain ends in SystemDpi, which needs none
 * of them.
 */
#include "win32/dpi.h"

namespace win32_backend {

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// A function of a system library by name, null where this Windows has none; the library
// stays loaded for the program's life.
template <class Function>
Function Lookup(const wchar_t* library, const char* name) {
    // A library already in the process is used as it is, and only one that is not gets loaded. A
    // missing library gives null, just as a missing function does.
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryW(library);
    if (!module) return nullptr;
    // Through a function type of no arguments, as GCC lets a FARPROC become another.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int WindowDpi(HWND window) {
    static const auto forWindow = Lookup<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (forWindow) {
        // GetDpiForWindow answers 0 for an invalid window, and the search then goes on to the
        // monitor.
        if (const UINT dpi = forWindow(window)) return static_cast<int>(dpi);
    }
    static const auto forMonitor =
        Lookup<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    if (forMonitor) {
        UINT x = 0, y = 0;
        if (forMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x,
                       &y) == S_OK &&
            x > 0)
            return static_cast<int>(x);
    }
    return SystemDpi();
}

RECT OuterRect(const SIZE& client, DWORD style, DWORD extendedStyle, int dpi) {
    static const auto forDpi =
        Lookup<AdjustWindowRectExForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT outer{0, 0, client.cx, client.cy};
    if (forDpi && forDpi(&outer, style, FALSE, extendedStyle, static_cast<UINT>(dpi))) return outer;
    // Starts again from the bare client size, so the older function never adds its frame to
    // something a failed call left behind.
    outer = {0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    return outer;
}

int SystemMetric(int index, int dpi) {
    static const auto forDpi =
        Lookup<GetSystemMetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

}  // namespace win32_backend
