#include "win32/key_map.h"

#include "exception_guard.h"
#include "form.h"
#include "win32/child_control.h"
#include "win32/form_window.h"

namespace win32_backend {

namespace {

TFocusCause focusCause = TFocusCause::System;

// The key the model asked to hold (a button shown pressed until its release).
struct HeldKey {
    HWND window = nullptr;
    TKey key = TKey::Other;
} held;

bool Down(int key) { return GetKeyState(key) < 0; }

TWinControl& Target(ChildControl* child, TForm& form) {
    if (child) return child->Control();
    if (auto* active = form.ActiveControl()) return *active;
    return form;
}


}  // namespace

TKey KeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_TAB: return TKey::Tab;
        case VK_RETURN: return TKey::Enter;
        case VK_SPACE: return TKey::Space;
        case VK_ESCAPE: return TKey::Escape;
        case VK_LEFT: return TKey::Left;
        case VK_RIGHT: return TKey::Right;
        case VK_UP: return TKey::Up;
        case VK_DOWN: return TKey::Down;
        default: return TKey::Other;
    }
}

TShiftState CurrentShift() { return {Down(VK_SHIFT), Down(VK_CONTROL), Down(VK_MENU)}; }

TFocusCause CurrentFocusCause() { return focusCause; }

void WithFocusCause(TFocusCause cause, const std::function<void()>& step) {
    const auto outer = focusCause;
    focusCause = cause;
    step();
    focusCause = outer;
}

bool HandleFormKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    auto* child = ChildControl::FromHandle(message.hwnd);
    auto* window = FormWindow::FromHandle(child ? GetAncestor(message.hwnd, GA_ROOT) : message.hwnd);
    const TKey key = KeyOf(message.wParam);
    if (!window || key == TKey::Other) return false;
    if (message.message == WM_KEYUP) {
        if (!child || held.window != message.hwnd || held.key != key) return false;
        ForgetHeldKey(message.hwnd);
        WithFocusCause(TFocusCause::Keyboard, [&] { Guarded([&] { child->Control().KeyUp(key, CurrentShift()); }); });
        return true;
    }
    auto response = TKeyResponse::Native;
    WithFocusCause(TFocusCause::Keyboard, [&] {
        Guarded([&] { response = Target(child, window->Form()).KeyDown(key, CurrentShift()); });
    });
    switch (response) {
        case TKeyResponse::Native:
            return false;
        case TKeyResponse::Hold:
            if (child && GetFocus() == message.hwnd) {
                held = {message.hwnd, key};
                SendMessageW(message.hwnd, BM_SETSTATE, TRUE, 0);
            }
            return true;
        default:
            return true;
    }
}

void ForgetHeldKey(HWND window) {
    if (held.window != window) return;
    held = {};
    SendMessageW(window, BM_SETSTATE, FALSE, 0);
}

}  // namespace win32_backend
