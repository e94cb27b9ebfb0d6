// The contract tests' session on Win32, run under Wine: the display is the one wine-run
// gives the test program (an Xvfb of its own), and keys go through SendInput into the
// system's input queue, as a keyboard's do. Alt+F4 closes a window by the system's own
// handling, with no window manager.

#include <windows.h>

#include <chrono>
#include <thread>

#include "native_session.h"

namespace {

WORD VirtualKey(TKey key) {
    switch (key) {
        case TKey::Tab:
            return VK_TAB;
        case TKey::Enter:
            return VK_RETURN;
        case TKey::Space:
            return VK_SPACE;
        case TKey::Escape:
            return VK_ESCAPE;
        case TKey::Left:
            return VK_LEFT;
        case TKey::Right:
            return VK_RIGHT;
        case TKey::Up:
            return VK_UP;
        case TKey::Down:
            return VK_DOWN;
        default:
            return VK_F12;
    }
}

INPUT KeyEvent(WORD key, bool release) {
    INPUT event{};
    event.type = INPUT_KEYBOARD;
    event.ki.wVk = key;
    event.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return event;
}

// `key` pressed and released while `modifier` (if any) is held.
void Press(WORD key, WORD modifier = 0) {
    INPUT events[4];
    UINT count = 0;
    if (modifier) events[count++] = KeyEvent(modifier, false);
    events[count++] = KeyEvent(key, false);
    events[count++] = KeyEvent(key, true);
    if (modifier) events[count++] = KeyEvent(modifier, true);
    SendInput(count, events, sizeof(INPUT));
}

// The visible top-level window with this caption once it is the foreground window, or
// nothing after ten seconds.
HWND WaitForForegroundWindow(const std::string& caption) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        HWND window = FindWindowA(nullptr, caption.c_str());
        if (window && IsWindowVisible(window) && GetForegroundWindow() == window) return window;
        std::this_thread::sleep_for(10ms);
    }
    return nullptr;
}

}  // namespace

std::jthread GiveInput(std::string caption, std::vector<UserInput> input) {
    return std::jthread([caption = std::move(caption), input = std::move(input)] {
        if (!WaitForForegroundWindow(caption)) return;
        for (const auto& [key, shifted, closesWindow] : input) {
            if (closesWindow)
                Press(VK_F4, VK_MENU);
            else
                Press(VirtualKey(key), shifted ? VK_SHIFT : 0);
        }
    });
}
