/*
 * Reduces virtual keys to those the model tells apart and reads the modifiers from the thread's
 * key state.
 */
#include "win32/key_map.h"

namespace win32_backend {

namespace {

bool Down(int key) {
    // The high bit marks a held key and makes the value negative; a toggle alone, such as Caps
    // Lock switched on, gives 1 and does not count.
    return GetKeyState(key) < 0;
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

}  // namespace win32_backend
