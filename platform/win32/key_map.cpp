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

bool Down(int key) {
    return GetKeyState(key) < 0;
}

TWinControl& Target(ChildControl* child, TForm& form) {
    if (child) return child->Control();
    if (auto* active = form.ActiveControl()) return *active;
    return form;
}

}  // namespace

TKey KeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_TAB:
            return TKey::Tab;
        case VK_RETURN:
            return TKey::Enter;
        case VK_SPACE:
            return TKey::Space;
        case VK_ESCAPE:
            return TKey::Escape;
        case VK_LEFT:
            return TKey::Left;
        case VK_RIGHT:
            return TKey::Right;
        case VK_UP:
            return TKey::Up;
        case VK_DOWN:
            return TKey::Down;
        default:
            return TKey::Other;
    }
}

TShiftState CurrentShift() {
    return {Down(VK_SHIFT), Down(VK_CONTROL), Down(VK_MENU)};
}

TFocusCause CurrentFocusCause() {
    return focusCause;
}

void WithFocusCause(TFocusCause cause, const std::function<void()>& step) {
    const auto outer = focusCause;
    focusCause = cause;
    step();
    focusCause = outer;
}

bool HandleFormKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    auto* child = ChildControl::FromHandle(message.hwnd);
    auto* window =
        FormWindow::FromHandle(child ? GetAncestor(message.hwnd, GA_ROOT) : message.hwnd);
    const TKey key = KeyOf(message.wParam);
    if (!window || key == TKey::Other) return false;
    if (message.message == WM_KEYUP) {
        if (!held.window || held.key != key) return false;
        auto* holder = ChildControl::FromHandle(held.window);
        ForgetHeldKey(held.window);
        if (holder)
            WithFocusCause(TFocusCause::Keyboard,
                           [&] { Guarded([&] { holder->Control().KeyUp(key, CurrentShift()); }); });
        return true;
    }
    // Keys while the form itself has the focus go to its active control.
    auto& target = Target(child, window->Form());
    auto response = TKeyResponse::Native;
    WithFocusCause(TFocusCause::Keyboard,
                   [&] { Guarded([&] { response = target.KeyDown(key, CurrentShift()); }); });
    switch (response) {
        case TKeyResponse::Native:
            return false;
        case TKeyResponse::Hold:
            if (auto* holder = dynamic_cast<ChildControl*>(target.Peer())) {
                held = {holder->Handle(), key};
                SendMessageW(holder->Handle(), BM_SETSTATE, TRUE, 0);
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
