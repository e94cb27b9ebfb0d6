// Keyboard layouts of a test's X server, switched as a user switches them: setxkbmap
// (Debian's x11-xkb-utils) for the layouts, a locked XKB group for the active one.
#pragma once

#include <string>

#include "xharness/xdisplay.h"
#include "xharness/xserver.h"

namespace xharness {

// Gives the keyboard the layouts "ru,us" (one group each, in that order) with the first
// active; programs running on the server take the new map from their next key on. False
// when setxkbmap fails.
bool set_layouts(const XServer& server, const std::string& layouts);

// Makes group `group` (0 for the first layout) the active one, as a layout toggle does.
bool lock_group(Display* display, int group);

}  // namespace xharness
