// Real input through the XTest extension, as if a person used the mouse and
// keyboard: the events go through the server to whichever window is under
// the pointer or has the focus. Each call waits until the server has taken
// the events and gives the program a moment to handle them.
#pragma once

#include <string>

#include "xharness/xdisplay.h"

namespace xharness {

// Root coordinates. A click returns once its release has got past the window manager's
// grab, so that keys sent next reach the program after it.
void move_pointer(Display* display, int x, int y);
void click(Display* display, int x, int y, unsigned int button = 1);

// Taps a key given by keysym name with modifiers joined by '+': "Tab",
// "shift+Tab", "ctrl+a", "alt+F4", "Return", "space", "Cyrillic_a".
// Shift is added by itself where the keysym needs it ("A", "exclam").
// False when the name is not a keysym or a modifier is unknown.
bool key(Display* display, const std::string& combination);

// Taps the key at a place on the keyboard, named as XKB names it, whatever the active
// layout gives there: "ctrl+AB04" is Ctrl with the key that is V on a QWERTY keyboard and
// M on a Russian one. Modifiers as for key(). False when no key has that name.
bool key_at(Display* display, const std::string& combination);

// Types UTF-8 text, Cyrillic included, into the focused window, 10 ms per
// character; characters missing from the keymap get spare keys. False for
// malformed UTF-8 or when the keymap has no room left.
bool type_text(Display* display, const std::string& utf8);

}  // namespace xharness
