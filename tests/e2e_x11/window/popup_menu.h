#pragma once
// The program's popup menu on the screen, found and read as a person sees it: its window,
// its place and the rows of its six commands.

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "xharness/xharness.h"

// Xlib last (this header after the program's): its macros clash with other headers.
#include <X11/Xlib.h>

using namespace xharness;

// A popup menu: its window and where it shows.
struct Menu {
    Window window;
    Rect place;
};

// The popup menu on the screen: a viewable override-redirect window at the top of the
// stack. With `window`, that one while it exists, viewable or not.
inline std::optional<Menu> FindMenu(Display* display, std::optional<Window> window = {}) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<Menu> menu;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (window ? children[i] == *window
                   : XGetWindowAttributes(display, children[i], &a) && a.override_redirect &&
                         a.map_state == IsViewable && a.width > 20 && a.height > 20)
            menu = Menu{children[i], window ? Rect{} : Rect{a.x, a.y, a.width, a.height}};
    }
    if (children) XFree(children);
    return menu;
}

// The rows of text in the menu, top to bottom, and whether each is drawn enabled (black)
// or disabled (grey). The dividers, two one-pixel lines across, are left out.
struct Item {
    int top, bottom;
    bool enabled;
};
inline std::vector<Item> MenuItems(const Image& menu) {
    std::vector<Item> items;
    const int border = 3;
    int gap = 0;
    for (int y = border; y < menu.height() - border; ++y) {
        int darkest = 255, inked = 0;
        for (int x = border; x < menu.width() - border; ++x) {
            const Rgb p = menu.pixel(x, y);
            const int value = std::min({p.r, p.g, p.b});
            darkest = std::min(darkest, value);
            if (value < 160) ++inked;
        }
        const bool divider = inked > (menu.width() - 2 * border) * 3 / 5;
        if (divider || inked == 0) {
            ++gap;
            continue;
        }
        // Underlined letters may stand one row apart from their text.
        if (items.empty() || gap > 1) items.push_back({y, y, true});
        items.back().bottom = y;
        items.back().enabled =
            items.back().top == y ? darkest < 80 : items.back().enabled || darkest < 80;
        gap = 0;
    }
    return items;
}

// The menu, once it shows its six commands: FLTK grabs the keyboard for it before it maps
// it, so keys go to it from then on. Generous waits: under load a popup takes its time.
inline std::optional<Menu> WaitForMenu(Display* display) {
    std::optional<Menu> menu;
    const bool shown = wait_until(
        [&] {
            menu = FindMenu(display);
            return menu && MenuItems(capture(display, menu->place)).size() == 6;
        },
        5s);
    return shown ? menu : std::nullopt;
}

// Opens the menu by `open` and waits for it.
inline std::optional<Menu> PopUp(Display* display, const std::function<bool()>& open) {
    if (!open()) return std::nullopt;
    return WaitForMenu(display);
}

// Whether some client holds the keyboard grabbed, as FLTK does while its menu is up.
inline bool KeyboardGrabbed(Display* display) {
    const int result = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync,
                                     GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    return result == AlreadyGrabbed;
}

// Waits until the menu's window is gone and the keyboard free again: FLTK may take down
// the window while its menu loop still takes the keys already queued.
inline bool MenuCloses(Display* display, const Menu& menu) {
    return wait_until([&] { return !FindMenu(display, menu.window) && !KeyboardGrabbed(display); },
                      10s);
}
