/*
 * Switches layouts by running setxkbmap to its end and then locking an XKB group, reporting
 * success only once the server itself answers with that group.
 */
#include "xharness/keyboard_layout.h"

#include <X11/XKBlib.h>

#include "xharness/wait.h"

namespace xharness {

bool set_layouts(const XServer& server, const std::string& layouts) {
    Process setxkbmap = server.launch({"setxkbmap", layouts}, LaunchOptions().capturing_output());
    const auto status = setxkbmap.wait_exit(10s);
    return status && status->exited_cleanly() && lock_group(server.display(), 0);
}

bool lock_group(Display* display, int group) {
    // A true result only means that the request was sent, so the state is polled afterwards.
    if (!XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned int>(group))) return false;
    return wait_until([&] {
        XkbStateRec state;
        return XkbGetState(display, XkbUseCoreKbd, &state) == Success && state.group == group;
    });
}

}  // namespace xharness
