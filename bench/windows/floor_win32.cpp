// The floor for the start-up benchmark under Wine: the least a Win32 program does to show a
// window like the main window, written directly against the API. A top-level window with a
// single border, title bar, system menu and minimize box, one EDIT and one BUTTON; nothing
// is loaded, measured or converted. Arguments: the client area's corner and size.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateFloorWindow(HINSTANCE instance, int x, int y, int width, int height) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
    windowClass.lpszClassName = L"StartupFloor";
    RegisterClassW(&windowClass);
    RECT outer{x, y, x + width, y + height};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    return CreateWindowExW(0, windowClass.lpszClassName, L"Floor", kStyle, outer.left, outer.top,
                           outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                           instance, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND window =
        CreateFloorWindow(instance, std::atoi(argv[1]), std::atoi(argv[2]), width, height);
    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 8, 8, width / 2, 21,
                    window, nullptr, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 8,
                    height - 33, 75, 25, window, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message)) continue;
        DispatchMessageW(&message);
    }
    return 0;
}
