// Which input clicks a button: the mouse released over it, Enter, Space; not Enter in a
// field, not a press released elsewhere.

#include <gtest/gtest.h>

#include "running_window.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

TEST(WindowClicks, MouseEnterAndSpaceClickTheButtonEnterInAFieldDoesNot) {
    RunningWindow w({}, CLICK_PROBE_EXE, LaunchOptions().capturing_output());
    struct Step {
        std::function<void()> input;
        const char* printed;  // everything printed so far
    } steps[] = {
        {[&] { EXPECT_TRUE(key(w.display, "Return")); }, ""},  // in Edit1
        {[&] {
             EXPECT_TRUE(key(w.display, "Tab") && key(w.display, "Tab") &&
                         key(w.display, "Return"));
         },
         "Button1 0\n"},
        {[&] { EXPECT_TRUE(key(w.display, "space")); }, "Button1 0\nButton1 0\n"},
        {[&] {
             EXPECT_TRUE(key(w.display, "Tab") && key(w.display, "Tab") &&
                         key(w.display, "Return"));
         },
         "Button1 0\nButton1 0\nBitBtn1 0\n"},
        // BitBtn2 hands its modal result, abort, to the form before its handler runs.
        {[&] { EXPECT_TRUE(key(w.display, "Right") && key(w.display, "space")); },
         "Button1 0\nButton1 0\nBitBtn1 0\nBitBtn2 3\n"},
        {[&] {
             // Pressed on BitBtn1 but released away from it: no click.
             const auto& r = controlRects.at("BitBtn1");
             move_pointer(w.display, w.client.x + r.x + 10, w.client.y + r.y + 10);
             XTestFakeButtonEvent(w.display, 1, True, CurrentTime);
             move_pointer(w.display, w.client.x + r.x + 10, w.client.y + r.y + 60);
             XTestFakeButtonEvent(w.display, 1, False, CurrentTime);
             XFlush(w.display);
             w.ClickControl("Button1");
         },
         "Button1 0\nButton1 0\nBitBtn1 0\nBitBtn2 3\nButton1 3\n"},
    };
    for (const auto& step : steps) {
        step.input();
        EXPECT_TRUE(wait_until([&] { return w.app.output() == step.printed; }, 2s))
            << "printed:\n"
            << w.app.output();
    }
    EXPECT_TRUE(w.app.running());
}

}  // namespace
