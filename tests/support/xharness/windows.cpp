/*
 * Finds a program's windows in the server's window tree and answers questions about their state,
 * geometry, focus and properties. Searches combine a predicate, by pid or by name, with a walk
 * over the tree that keeps only windows a user could see; the waiting forms repeat that walk until
 * something matches or time runs out. The property readers share one raw fetch and differ in the
 * format they accept and how they unpack it. Nothing is cached: each call asks the server again,
 * so two results can describe different moments. Requests to the window manager return before it
 * has acted on them.
 */
#include "xharness/windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <functional>
#include <thread>

#include "xharness/image.h"

namespace xharness {
namespace {

// One property as fetched. The format decides which vector is filled; both stay empty for format
// 16 or a property without items.
struct RawProperty {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;  // format 8
    std::vector<unsigned long> items;  // format 32 (Xlib hands them over as longs)
};

std::optional<RawProperty> read_property(Display* display, Window window, const char* name) {
    // True asks only for an existing atom: a name that nobody has interned cannot be on a window,
    // and asking does not create it.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so 1 << 24 allows 64 MiB. A missing property still returns
    // Success, with type None, hence the second test.
    if (XGetWindowProperty(display, window, atom, 0, 1L << 24, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success ||
        type == None) {
        if (data) XFree(data);
        return std::nullopt;
    }
    RawProperty result{type, format, {}, {}};
    if (format == 8)
        result.bytes.assign(data, data + count);
    else if (format == 32)
        result.items.assign(reinterpret_cast<unsigned long*>(data),
                            reinterpret_cast<unsigned long*>(data) + count);
    XFree(data);
    return result;
}

// Visits all descendants depth first, a parent before its children and siblings from the bottom of
// the stack up; `window` itself is not visited. A window whose children cannot be queried is
// passed over.
void each_window(Display* display, Window window, const std::function<void(Window)>& visit) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
    // Copied so that Xlib's array can be freed before the recursion.
    std::vector<Window> list(children, children + count);
    if (children) XFree(children);
    for (Window child : list) {
        visit(child);
        each_window(display, child, visit);
    }
}

// Viewable and with some of its area left by its shape: a window shaped to nothing (Wine's
// windows of no size) is mapped but never seen.
bool is_seen(Display* display, Window window) {
    if (!is_viewable(display, window)) return false;
    int event_base = 0, error_base = 0;
    // Without the Shape extension no window can be shaped, so being viewable is enough.
    if (!XShapeQueryExtension(display, &event_base, &error_base)) return true;
    int count = 0, ordering = 0;
    // A window that was never shaped reports one rectangle, its full bounds; a count of 0
    // therefore means shaped to nothing.
    XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    if (rectangles) XFree(rectangles);
    return count > 0;
}

std::vector<Window> viewable_windows(Display* display, const std::function<bool(Window)>& matches) {
    std::vector<Window> result;
    each_window(display, DefaultRootWindow(display), [&](Window w) {
        if (matches(w) && is_seen(display, w)) result.push_back(w);
    });
    return result;
}

// Returns the first match in tree order, so an outer window is preferred to a matching one inside
// it, and nothing when the time runs out.
std::optional<Window> wait_for_first(Display* display, const std::function<bool(Window)>& matches,
                                     std::chrono::milliseconds timeout) {
    std::optional<Window> found;
    wait_until(
        [&] {
            const auto windows = viewable_windows(display, matches);
            if (!windows.empty()) found = windows.front();
            return found.has_value();
        },
        timeout, 20ms);
    return found;
}

// Relies on the program having set _NET_WM_PID on the window; windows without it never match.
bool has_pid(Display* display, Window window, pid_t pid) {
    const auto value = cardinal_property(display, window, "_NET_WM_PID");
    return value && value->size() == 1 && (*value)[0] == static_cast<unsigned long>(pid);
}

}  // namespace

std::vector<Window> windows_of(Display* display, pid_t pid) {
    return viewable_windows(display, [&](Window w) { return has_pid(display, w, pid); });
}

std::optional<Window> wait_for_window(Display* display, pid_t pid,
                                      std::chrono::milliseconds timeout) {
    return wait_for_first(display, [&](Window w) { return has_pid(display, w, pid); }, timeout);
}

std::optional<Window> wait_for_window(Display* display, const std::string& utf8_name,
                                      std::chrono::milliseconds timeout) {
    return wait_for_first(
        display,
        [&](Window w) {
            auto name = string_property(display, w, "_NET_WM_NAME");
            // WM_NAME is consulted only if _NET_WM_NAME cannot be read, not when it holds a
            // different name. Its bytes are compared as they are, without conversion from its own
            // encoding.
            if (!name) name = string_property(display, w, "WM_NAME");
            return name && *name == utf8_name;
        },
        timeout);
}

// IsViewable also requires every ancestor to be mapped, so a mapped window inside an unmapped
// frame does not count.
bool is_viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool wait_until_painted(Display* display, Window window, std::chrono::milliseconds timeout) {
    // One deadline covers both phases: time spent waiting for the window to appear is taken from
    // the time for captures.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    if (!wait_until([&] { return is_viewable(display, window); }, timeout)) return false;
    // Painted means: the same picture in three captures 40 ms apart.
    std::optional<Image> last;
    int unchanged = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto area = client_rect(display, window);
        if (!area) return false;
        Image now = capture(display, *area);
        // Counts matches with the previous capture, starting over at any change: pictures A, A, B,
        // B, B give 0, 1, 0, 1, 2.
        unchanged = last && *last == now ? unchanged + 1 : 0;
        if (unchanged == 2) return true;
        last = std::move(now);
        std::this_thread::sleep_for(40ms);
    }
    return false;
}

// Only asks the window manager; the window may still be viewable on return.
void minimize(Display* display, Window window) {
    XIconifyWindow(display, window, DefaultScreen(display));
    XSync(display, False);
}

void activate_from_task_bar(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // the source: a pager or task bar, as a person's choice
    event.xclient.data.l[1] = CurrentTime;
    // Window managers listen on the root window for these substructure masks, which is how the
    // request reaches them rather than the window's own program.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
}

// Can also return None or PointerRoot, which are no real windows.
WindowId focused_window(Display* display) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus;
}

// Focus on a descendant counts too, since toolkits may focus an inner window: the loop climbs from
// the focused window towards the root until it meets `window`.
bool wait_for_focus(Display* display, Window window, std::chrono::milliseconds timeout) {
    return wait_until(
        [&] {
            Window focus = focused_window(display);
            while (focus != None && focus != PointerRoot && focus != window) {
                Window root = None;
                Window parent = None;
                Window* children = nullptr;
                unsigned int count = 0;
                // A failed query only fails this attempt; the next poll starts again from the
                // current focus.
                if (!XQueryTree(display, focus, &root, &parent, &children, &count)) return false;
                if (children) XFree(children);
                focus = parent == root ? None : parent;
            }
            return focus == window;
        },
        timeout);
}

// Attributes give a position relative to the parent, which may be a window manager's frame, so the
// window's origin is translated to root coordinates. The window's own X border is left out.
std::optional<Rect> client_rect(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child))
        return std::nullopt;
    return Rect{x, y, attributes.width, attributes.height};
}

// Climbs to the ancestor directly below the root, which is the frame under a reparenting window
// manager and the window itself when nothing encloses it. Its x and y are then already root
// coordinates.
std::optional<Rect> frame_rect(Display* display, Window window) {
    Window top = window;
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, top, &root, &parent, &children, &count)) return std::nullopt;
        if (children) XFree(children);
        if (parent == root || parent == None) break;
        top = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, top, &attributes)) return std::nullopt;
    // The frame's border belongs to what the user sees.
    const int border = attributes.border_width;
    // X sizes exclude the border while x and y mark its outer corner: width 200 with border 1
    // becomes 202.
    return Rect{attributes.x, attributes.y, attributes.width + 2 * border,
                attributes.height + 2 * border};
}

std::optional<FrameExtents> frame_extents(Display* display, Window window) {
    const auto value = cardinal_property(display, window, "_NET_FRAME_EXTENTS");
    // The property holds exactly four numbers, in the order left, right, top, bottom.
    if (!value || value->size() != 4) return std::nullopt;
    const auto& v = *value;
    return FrameExtents{static_cast<long>(v[0]), static_cast<long>(v[1]), static_cast<long>(v[2]),
                        static_cast<long>(v[3])};
}

std::optional<std::pair<int, int>> close_button(Display* display, Window window) {
    const auto frame = frame_rect(display, window);
    const auto extents = frame_extents(display, window);
    // A top extent no larger than the left one leaves no height for a title bar, so there is no
    // button to point at.
    if (!frame || !extents || extents->top <= extents->left) return std::nullopt;
    // The buttons are squares centred in the title bar, which lies between
    // the frame's top border (as wide as its left one) and the client; the
    // close button is the last one, a pixel's padding from the right border.
    const int border = static_cast<int>(extents->left);
    const int title = static_cast<int>(extents->top) - border;
    // A frame at (100, 50), 400 wide, with left and right 4 and top 24 has a title height of 20,
    // giving x = 100 + 400 - 4 - 10 - 1 = 485 and y = 50 + 4 + 10 = 64.
    return std::pair{frame->x + frame->width - static_cast<int>(extents->right) - title / 2 - 1,
                     frame->y + border + title / 2};
}

// Checks the format but not the type, so STRING and UTF8_STRING both pass, and the bytes come back
// undecoded.
std::optional<std::string> string_property(Display* display, Window window, const char* name) {
    const auto raw = read_property(display, window, name);
    if (!raw || raw->format != 8) return std::nullopt;
    return std::string(raw->bytes.begin(), raw->bytes.end());
}

std::optional<std::vector<std::string>> string_list_property(Display* display, Window window,
                                                             const char* name) {
    const auto text = string_property(display, window, name);
    if (!text) return std::nullopt;
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text->size()) {
        // Each string ends at a NUL or, for the last one, at the end of the data: "a\0b\0" and
        // "a\0b" both give "a" and "b". Empty strings between two NULs are kept.
        const std::size_t end = std::min(text->find('\0', start), text->size());
        result.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// Any type of format 32 is accepted, window ids and atoms included, not just CARDINAL.
std::optional<std::vector<unsigned long>> cardinal_property(Display* display, Window window,
                                                            const char* name) {
    const auto raw = read_property(display, window, name);
    if (!raw || raw->format != 32) return std::nullopt;
    return raw->items;
}

std::optional<std::vector<std::string>> atom_property(Display* display, Window window,
                                                      const char* name) {
    const auto raw = read_property(display, window, name);
    if (!raw || raw->format != 32 || raw->type != XA_ATOM) return std::nullopt;
    std::vector<std::string> names;
    for (unsigned long atom : raw->items) {
        char* text = XGetAtomName(display, static_cast<Atom>(atom));
        // An atom without a name becomes an empty string, so positions still match those in the
        // property.
        names.emplace_back(text ? text : "");
        if (text) XFree(text);
    }
    return names;
}

std::optional<std::string> property_type(Display* display, Window window, const char* name) {
    const auto raw = read_property(display, window, name);
    if (!raw) return std::nullopt;
    char* text = XGetAtomName(display, raw->type);
    std::string result = text ? text : "";
    if (text) XFree(text);
    return result;
}

std::optional<SizeHints> size_hints(Display* display, Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, &hints, &supplied)) return std::nullopt;
    SizeHints result;
    // The flags say which fields the program really supplied; without this test an unset limit
    // would look like a size of its own.
    if (hints.flags & PMinSize) result.min_size = std::pair{hints.min_width, hints.min_height};
    if (hints.flags & PMaxSize) result.max_size = std::pair{hints.max_width, hints.max_height};
    return result;
}

}  // namespace xharness
