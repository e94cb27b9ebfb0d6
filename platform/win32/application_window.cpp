#include "win32/application_window.h"

#include "application.h"
#include "exception_guard.h"
#include "form.h"
#include "win32/icon_handle.h"
#include "win32/wide_text.h"

namespace win32_backend {

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Closed from the task bar: the main form closes, and with it the application.
        Guarded([] {
            if (Application && Application->MainForm()) Application->MainForm()->Close();
        });
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND Create() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KelmarusApplication";
    RegisterClassExW(&windowClass);
    const auto title = ToWide(Application ? Application->Title() : std::string());
    const HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, title.c_str(),
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS,
                        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (Application && Application->Icon().Width() > 0) {
        // Kept for the program's life, as the window is.
        const HICON icon = MakeIcon(Application->Icon().Image());
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    return window;
}

}  // namespace

HWND ApplicationWindow() {
    static const HWND window = Create();
    return window;
}

}  // namespace win32_backend
