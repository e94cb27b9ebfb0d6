// Finding a program's top-level window and reading what it tells the
// window manager: geometry, frame and properties by name.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "xharness/geometry.h"
#include "xharness/wait.h"
#include "xharness/xdisplay.h"

namespace xharness {

// Windows found here are those a person can see: viewable, and not shaped to nothing.
// A viewable window whose _NET_WM_PID is `pid`, waited for up to `timeout`.
std::optional<WindowId> wait_for_window(Display* display, pid_t pid,
                                        std::chrono::milliseconds timeout = 10s);
// A viewable window whose _NET_WM_NAME (WM_NAME when it has none) is exactly
// `utf8_name`, waited for up to `timeout`.
std::optional<WindowId> wait_for_window(Display* display, const std::string& utf8_name,
                                        std::chrono::milliseconds timeout = 10s);
// Every viewable window of `pid`, e.g. a main window and its message box.
std::vector<WindowId> windows_of(Display* display, pid_t pid);

bool is_viewable(Display* display, WindowId window);
// Waits until the window is viewable and its picture has stopped changing:
// the program has painted it. Checks of exact pixels should still wait for
// the pixels they expect (wait_until), as a program may paint in stages.
bool wait_until_painted(Display* display, WindowId window, std::chrono::milliseconds timeout = 10s);

// Waits until the keyboard focus is on the window (or inside it): a window
// manager focuses a new window a moment after it is mapped.
bool wait_for_focus(Display* display, WindowId window, std::chrono::milliseconds timeout = 5s);
// The window that has the keyboard focus now (None or PointerRoot as X gives them).
WindowId focused_window(Display* display);

// Asks the window manager to minimize the window, as its title bar's button does
// (WM_CHANGE_STATE to IconicState).
void minimize(Display* display, WindowId window);
// Asks the window manager to activate the window as a task bar does when its entry is
// clicked (_NET_ACTIVE_WINDOW from a pager), restoring it when it is minimized.
void activate_from_task_bar(Display* display, WindowId window);

// The client area in root coordinates.
std::optional<Rect> client_rect(Display* display, WindowId window);
// The window manager's frame around the client (the client's ancestor just
// below the root); the client area itself when the window has no frame.
std::optional<Rect> frame_rect(Display* display, WindowId window);

struct FrameExtents {
    long left = 0;
    long right = 0;
    long top = 0;
    long bottom = 0;
};
// _NET_FRAME_EXTENTS as the window manager announced them.
std::optional<FrameExtents> frame_extents(Display* display, WindowId window);

// The point at the middle of the close button in the title bar of the
// harness's openbox (title layout icon, title, minimize, maximize, close).
std::optional<std::pair<int, int>> close_button(Display* display, WindowId window);

// Properties by name; nothing when the window lacks the property.
// The bytes of an 8-bit property (STRING, UTF8_STRING, ...), as stored.
std::optional<std::string> string_property(Display* display, WindowId window, const char* name);
// An 8-bit property cut at its NUL bytes, e.g. WM_CLASS: {"instance", "class"}.
std::optional<std::vector<std::string>> string_list_property(Display* display, WindowId window,
                                                             const char* name);
// The items of a 32-bit property of any type (CARDINAL, WINDOW, WM_SIZE_HINTS,
// _MOTIF_WM_HINTS, ...), e.g. _NET_WM_ICON or _NET_FRAME_EXTENTS.
std::optional<std::vector<unsigned long>> cardinal_property(Display* display, WindowId window,
                                                            const char* name);
// The names of the atoms in an ATOM property, e.g. _NET_WM_ALLOWED_ACTIONS.
std::optional<std::vector<std::string>> atom_property(Display* display, WindowId window,
                                                      const char* name);
// The name of a property's type, e.g. "UTF8_STRING" or "STRING".
std::optional<std::string> property_type(Display* display, WindowId window, const char* name);

// WM_NORMAL_HINTS sizes; a field is empty when the program did not set it.
struct SizeHints {
    std::optional<std::pair<int, int>> min_size;
    std::optional<std::pair<int, int>> max_size;
};
std::optional<SizeHints> size_hints(Display* display, WindowId window);

}  // namespace xharness
