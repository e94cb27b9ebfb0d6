#include "win32/application_window.h"

#include "application.h"
#include "exception_guard.h"
#include "form.h"
#include "win32/dpi.h"
#include "win32/icon_handle.h"
#include "win32/wide_text.h"

namespace win32_backend {

namespace {

struct PopupSearch {
    HWND owner, found = nullptr;
};

BOOL CALLBACK MatchPopup(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<PopupSearch*>(data);
    if (GetWindow(window, GW_OWNER) != search.owner || !IsWindowVisible(window) ||
        !IsWindowEnabled(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

// The uppermost visible and enabled window that `owner` owns: the main form, or the error
// box while it is open.
HWND EnabledPopup(HWND owner) {
    PopupSearch search{owner};
    EnumThreadWindows(GetCurrentThreadId(), MatchPopup, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void HandOnTheFocus(HWND window) {
    if (const HWND popup = EnabledPopup(window)) SetActiveWindow(popup);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Closed from the task bar: the main form closes, and with it the application.
        Guarded([] {
            if (Application && Application->MainForm()) Application->MainForm()->Close();
        });
        return 0;
    }
    if (message == WM_SETFOCUS) {
        // Chosen on the task bar or restored from there: the focus goes on to the window
        // above it.
        HandOnTheFocus(window);
        return 0;
    }
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MINIMIZE) {
        // Minimized from the task bar: by ShowWindow, as the form minimizes it; Windows
        // hides the windows it owns as it minimizes it. DefWindowProc would hide them first
        // by ShowOwnedPopups, which Wine (whose ShowWindow leaves them to the window
        // manager) does by withdrawing the form's X window: restored, the form would then
        // be mapped only after the window manager has given the entry the focus, which
        // Wine hands on only to a window it sees mapped.
        ShowWindow(window, SW_MINIMIZE);
        return 0;
    }
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_RESTORE) {
        // Activated while still minimized (Wine does so as the task bar restores it), this
        // window took the focus while the form was hidden with it; the restore shows the
        // form, and the focus goes on to it before the window manager's WM_TAKE_FOCUS
        // asks Wine where the keys go.
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        if (GetFocus() == window) HandOnTheFocus(window);
        return result;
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
    // Shown, and so given the task bar's entry, though of no size; visible from the start,
    // so that the start-up show command goes to the form's first showing, not to this.
    const HWND window = CreateWindowExW(
        0, windowClass.lpszClassName, title.c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS | WS_VISIBLE,
        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
        nullptr, windowClass.hInstance, nullptr);
    return window;
}

}  // namespace

HWND ApplicationWindow() {
    static const HWND window = Create();
    return window;
}

void SetApplicationWindowIcons() {
    // The icons are kept for the program's life, as the window is.
    static const bool set = [] {
        if (Application && Application->Icon().Width() > 0)
            SetWindowIcons(ApplicationWindow(), Application->Icon(),
                           DesktopScale::FromDpi(SystemDpi()));
        return true;
    }();
    (void)set;
}

}  // namespace win32_backend
