#pragma once
// The program on an X server, with its main window found, painted and focused, and the
// places of its controls in the client area as stored.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "bitmap.h"
#include "desktop_scale.h"
#include "embedded_resources.h"
#include "xharness/xharness.h"

using namespace xharness;

// Client-area rectangles of the controls at the design text height.
inline const std::map<std::string, Rect> controlRects = {
    {"Edit1", {16, 56, 153, 21}},  {"Edit2", {184, 56, 161, 21}},   {"Button1", {192, 112, 75, 25}},
    {"Edit3", {360, 56, 273, 21}}, {"BitBtn1", {296, 112, 75, 25}}, {"BitBtn2", {400, 112, 75, 25}},
};

// Waits until the program has drawn `window`, its main window or its box, and the picture
// has stopped changing. Before the program's first frame the window shows one colour (the
// frame's black under openbox), and it stays so for as long as a slow program takes to draw,
// long enough to pass for a picture that has stopped changing.
inline bool WaitUntilDrawn(Display* display, WindowId window) {
    const auto drawn = [&] {
        const auto area = client_rect(display, window);
        if (!area) return false;
        const Image shown = capture(display, *area);
        return shown.count(shown.pixel(0, 0)) < area->width * area->height;
    };
    return wait_until(drawn, 10s) && wait_until_painted(display, window);
}

// One running instance of the program on a given X server, its main window found,
// painted and focused.
class ProgramInstance {
  public:
    inline static const std::string kCaption = "КЕЛМАРУС";

    explicit ProgramInstance(const XServer& server, const std::string& exe = KELMARUS_EXE,
                             const LaunchOptions& launch = {})
        : display(server.display()), app(server.launch({exe}, launch)), pid(app.pid()) {
        TakeWindow(wait_for_window(display, pid));
    }
    // The program started by a tool that runs it as its child (strace ... KELMARUS_EXE): its
    // window is the one with the program's caption, its process the one that window names.
    ProgramInstance(const XServer& server, const std::vector<std::string>& argv,
                    const LaunchOptions& launch)
        : display(server.display()), app(server.launch(argv, launch)) {
        const auto found = wait_for_window(display, kCaption, 30s);
        const auto owner = found ? cardinal_property(display, *found, "_NET_WM_PID") : std::nullopt;
        if (owner && owner->size() == 1) pid = static_cast<pid_t>(owner->front());
        TakeWindow(found);
    }
    // The program started by a command that becomes it ({"wine", "kelmarus.exe"}: Wine's
    // loader runs the program in the process it was started as), found by that process.
    // When the window does not get the focus, `focus_lost` may find why and give it the focus
    // as a person would (and return true), for a known fault outside the program.
    struct SameProcess {};
    using FocusLost = std::function<bool(const ProgramInstance&)>;
    ProgramInstance(const XServer& server, const std::vector<std::string>& command,
                    const LaunchOptions& launch, SameProcess, const FocusLost& focus_lost = {})
        : display(server.display()), app(server.launch(command, launch)), pid(app.pid()) {
        TakeWindow(wait_for_window(display, pid), focus_lost);
    }

    Image Client() const { return capture(display, client); }
    // Root coordinates of a point of the client area.
    void Click(int x, int y) const { click(display, client.x + x, client.y + y); }
    void ClickControl(const std::string& name) const {
        const auto r = Scaled(controlRects.at(name));
        Click(r.x + r.width / 2, r.y + r.height / 2);
    }
    // A rectangle of the client area in logical pixels, where it stands at the desktop's
    // scale.
    Rect Scaled(const Rect& r) const {
        const auto device = scale.Rect({r.x, r.y, r.width, r.height});
        return {device.left, device.top, device.width, device.height};
    }
    // Waits until the client area shows what `check` wants.
    template <class Check>
    bool WaitFor(Check&& check) const {
        return wait_until([&] { return check(Client()); }, 3s, 20ms);
    }

    // The error box, the program's other window, once it is open.
    std::optional<WindowId> WaitForBox() const {
        std::optional<WindowId> box;
        wait_until(
            [&] {
                for (const auto w : windows_of(display, pid))
                    if (w != window) box = w;
                return box.has_value();
            },
            3s);
        return box;
    }
    bool BoxOpen() const { return windows_of(display, pid).size() > 1; }

    Display* display;
    DesktopScale scale;  // of the desktop it runs on, set by whoever started it there
    Process app;
    pid_t pid = 0;  // the program's own process
    WindowId window = 0;
    Rect client;

  private:
    // Waits until the window found is painted and has the focus.
    void TakeWindow(const std::optional<WindowId>& found, const FocusLost& focus_lost = {}) {
        if (!found) throw std::runtime_error("the main window did not come up: no window");
        const auto Failed = [&](const std::string& what) {
            const auto name = string_property(display, *found, "_NET_WM_NAME");
            const auto area = client_rect(display, *found);
            return std::runtime_error(
                "the main window did not come up: window " + std::to_string(*found) + " (\"" +
                name.value_or("no name") + "\", " +
                (area ? std::to_string(area->width) + "x" + std::to_string(area->height)
                      : std::string("gone")) +
                ") " + what);
        };
        if (!WaitUntilDrawn(display, *found)) throw Failed("was not painted");
        window = *found;
        client = *client_rect(display, window);
        if (!wait_for_focus(display, window) &&
            !(focus_lost && focus_lost(*this) && wait_for_focus(display, window))) {
            const WindowId focus = focused_window(display);
            const auto name = string_property(display, focus, "WM_NAME");
            throw Failed("did not get the focus; it is on window " + std::to_string(focus) +
                         " (\"" + name.value_or("no name") + "\")");
        }
    }
};

// An X server of the test's own, started before the program that runs on it.
struct OwnServer {
    explicit OwnServer(ServerOptions options) : server(options) {}
    XServer server;
};

// The program alone on an X server of its own.
class RunningWindow : public OwnServer, public ProgramInstance {
  public:
    explicit RunningWindow(ServerOptions options = {}, const std::string& exe = KELMARUS_EXE,
                           const LaunchOptions& launch = {})
        : OwnServer(options), ProgramInstance(server, exe, launch) {}
};

inline Rgb ToRgb(TRGB c) {
    return {c.r, c.g, c.b};
}

// A button glyph of the program's resources, its bottom-left colour transparent.
inline TBitmap Glyph(const char* resource) {
    TBitmap glyph;
    glyph.LoadFromBytes(FindResource(resource));
    glyph.SetTransparent(true);
    return glyph;
}

// The offset inside `button` where every opaque glyph pixel matches the screen.
inline std::optional<std::pair<int, int>> FindGlyph(const Image& button, const TBitmap& glyph) {
    for (int oy = 0; oy + glyph.Height() <= button.height(); ++oy)
        for (int ox = 0; ox + glyph.Width() <= button.width(); ++ox) {
            bool match = true;
            for (int y = 0; y < glyph.Height() && match; ++y)
                for (int x = 0; x < glyph.Width() && match; ++x)
                    match = !glyph.Opaque(x, y) ||
                            button.pixel(ox + x, oy + y) == ToRgb(glyph.Pixel(x, y));
            if (match) return std::make_pair(ox, oy);
        }
    return std::nullopt;
}
