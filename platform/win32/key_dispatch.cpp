/*
 * Translates a key message of the loop into a call on the form's model, and uses the model's
 * answer to decide whether the native control still gets it.
 */
#include "win32/key_dispatch.h"

#include "form.h"
#include "win32/child_control.h"
#include "win32/focus_cause.h"
#include "win32/form_window.h"
#include "win32/key_map.h"

namespace win32_backend {

bool DispatchFormKey(const MSG& message) {
    // With Alt held (or for F10) keys come as WM_SYS*; the model has them as well.
    const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    if (!down && !up) return false;
    auto* child = ChildControl::FromHandle(message.hwnd);
    // A child's message leads to the form through its root window; otherwise the message's own
    // window must be the form.
    auto* window =
        FormWindow::FromHandle(child ? GetAncestor(message.hwnd, GA_ROOT) : message.hwnd);
    if (!window) return false;
    auto& form = window->Form();
    // Null when the key went to the form's window itself.
    TWinControl* focused = child ? &child->Control() : nullptr;
    const TKey key = KeyOf(message.wParam);
    auto response = TKeyResponse::Native;
    WithFocusCause(TFocusCause::Keyboard, [&] {
        response = down ? form.RouteKeyDown(focused, key, CurrentShift())
                        : form.RouteKeyUp(focused, key, CurrentShift());
    });
    return response != TKeyResponse::Native;
}

}  // namespace win32_backend
