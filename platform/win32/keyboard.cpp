/*
 * Handles the form's navigation keys before the focused control sees them. True stops the message;
 * false lets it go on to the control, as it does for keys pressed with Ctrl or Alt.
 */
#include "win32/keyboard.h"

#include "form.h"
#include "win32/button_control.h"
#include "win32/child_control.h"
#include "win32/form_window.h"
#include "win32/guard.h"

namespace win32 {

namespace {

bool Down(int key) { return GetKeyState(key) < 0; }

}  // namespace

bool HandleFormKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || Down(VK_CONTROL) || Down(VK_MENU)) return false;
    auto* child = ChildControl::FromHandle(message.hwnd);
    auto* window = FormWindow::FromHandle(child ? GetAncestor(message.hwnd, GA_ROOT) : message.hwnd);
    if (!window) return false;
    auto& form = window->Form();
    // With no child window behind the message, navigation starts from the form's active control.
    TWinControl* current = child ? &child->Control() : form.ActiveControl();
    switch (message.wParam) {
        case VK_TAB:
            Guarded([&] { form.SelectNext(current, !Down(VK_SHIFT)); });
            return true;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            if (child && child->KeepsArrowKeys()) return false;  // the caret's
            // Right and Down go forward, Left and Up backward.
            Guarded([&] { form.SelectNext(current, message.wParam == VK_RIGHT || message.wParam == VK_DOWN); });
            return true;
        case VK_RETURN:
            // The cast gives null for another kind of control and for no child at all; Enter is
            // then swallowed without effect.
            if (auto* button = dynamic_cast<ButtonControl*>(child)) button->Press();
            return true;  // no default button
        case VK_ESCAPE:
            return true;  // no cancel button
        default:
            return false;
    }
}

}  // namespace win32
