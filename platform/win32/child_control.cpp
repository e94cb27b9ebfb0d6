#include "win32/child_control.h"

#include <unordered_map>

#include "exception_guard.h"
#include "win32/accessible_object.h"
#include "win32/focus_cause.h"
#include "win32/form_window.h"
#include "win32/gdi.h"

namespace win32_backend {

namespace {

// The peer of each child window, for the lookup that every message to a control starts
// with: a table of the program's own, since a window property is kept by the window
// system (under Wine a request to its server each time). The controls live on the one
// thread that runs the windows.
std::unordered_map<HWND, ChildControl*>& Peers() {
    static std::unordered_map<HWND, ChildControl*> peers;
    return peers;
}

}  // namespace

ChildControl::ChildControl(TWinControl& control, FormWindow& form, const wchar_t* className,
                           DWORD style, DWORD extendedStyle)
    : control_(control) {
    const auto r = control.DeviceRect();
    window_ = CreateWindowExW(
        extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, r.left,
        r.top, r.width, r.height, form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window_) return;
    Peers()[window_] = this;
    systemProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChildControl::Subclass)));
    FollowFont();
}

ChildControl::~ChildControl() {
    if (!window_) return;
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    Peers().erase(window_);
    DestroyWindow(window_);
}

ChildControl* ChildControl::FromHandle(HWND window) {
    const auto found = Peers().find(window);
    return found == Peers().end() ? nullptr : found->second;
}

void ChildControl::FollowBounds() {
    const auto r = control_.DeviceRect();
    SetWindowPos(window_, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A window that does not show (its form not shown yet) is painted whole once it does: only
// a shown one is painted again.
void ChildControl::FollowFont() {
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(control_.DeviceFont())),
                 IsWindowVisible(window_));
}

void ChildControl::Repaint() {
    if (IsWindowVisible(window_)) InvalidateRect(window_, nullptr, TRUE);
}

void ChildControl::TakeFocus() {
    ::SetFocus(window_);
}

bool ChildControl::HasFocus() const {
    return window_ && GetFocus() == window_;
}

void ChildControl::FocusArrived() {
    Guarded([&] { control_.DoEnter(CurrentFocusCause()); });
}

void ChildControl::FocusLeft() {
    Guarded([&] { control_.DoExit(); });
}

LRESULT CALLBACK ChildControl::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = FromHandle(window);
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    const auto system = [&] {
        return CallWindowProcW(self->systemProcedure_, window, message, wParam, lParam);
    };
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The control takes the focus inside its own handling of the press.
            LRESULT result = 0;
            WithFocusCause(TFocusCause::Click, [&] { result = system(); });
            return result;
        }
        case WM_SETFOCUS: {
            const auto result = system();
            self->FocusArrived();
            return result;
        }
        case WM_KILLFOCUS: {
            const auto result = system();
            self->FocusLeft();
            return result;
        }
        case WM_GETOBJECT:
            if (const auto answer = AnswerGetObject(window, wParam, lParam)) return *answer;
            return system();
        default:
            if (const auto result = self->Message(message, wParam, system)) return *result;
            return system();
    }
}

}  // namespace win32_backend
