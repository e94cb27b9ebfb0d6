// Glyph buttons while held down by the mouse or by Space: a flat face, the content one
// pixel right and down; back to raised when the pointer leaves.

#include <gtest/gtest.h>

#include "running_window.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

const Rgb black{0, 0, 0}, shadow{128, 128, 128}, white{255, 255, 255};

struct Look {
    Rgb corner, inner, innerBottomRight;
    std::pair<int, int> glyph;
};

Look LookOf(const Image& client, const Rect& r, const TBitmap& glyph) {
    const auto at = FindGlyph(client.crop(r), glyph);
    return {client.pixel(r.x, r.y), client.pixel(r.x + 1, r.y + 1),
            client.pixel(r.x + r.width - 2, r.y + r.height - 2),
            at.value_or(std::make_pair(-1, -1))};
}

TEST(WindowButtons, HeldDownDrawFlatAndShiftTheirContent) {
    RunningWindow w({}, CLICK_PROBE_EXE);  // whose Close, released, leaves the window open
    const auto& r = controlRects.at("BitBtn2");
    const auto glyph = Glyph("glyph_close.bmp");
    const auto up = LookOf(w.Client(), r, glyph);
    ASSERT_NE(up.glyph.first, -1);
    EXPECT_EQ(up.corner, white) << "raised, not focused";

    move_pointer(w.display, w.client.x + r.x + r.width / 2, w.client.y + r.y + r.height / 2);
    XTestFakeButtonEvent(w.display, 1, True, CurrentTime);
    XFlush(w.display);
    const auto pressed = [&](const Image& c) {
        const auto look = LookOf(c, r, glyph);
        return look.corner == black && look.inner == shadow && look.innerBottomRight == shadow &&
               look.glyph == std::make_pair(up.glyph.first + 1, up.glyph.second + 1);
    };
    EXPECT_TRUE(w.WaitFor(pressed)) << "flat with a dark frame, glyph one pixel right and down";

    // Dragged off the button it stands up again (focused now), still held.
    move_pointer(w.display, w.client.x + r.x + r.width / 2, w.client.y + r.y - 30);
    EXPECT_TRUE(w.WaitFor([&](const Image& c) {
        const auto look = LookOf(c, r, glyph);
        return look.corner == black && look.inner == white && look.glyph == up.glyph;
    }));
    XTestFakeButtonEvent(w.display, 1, False, CurrentTime);
    XFlush(w.display);

    // Space held on the focused button presses it the same way.
    const KeyCode space = XKeysymToKeycode(w.display, XK_space);
    XTestFakeKeyEvent(w.display, space, True, CurrentTime);
    XFlush(w.display);
    EXPECT_TRUE(w.WaitFor(pressed)) << "Space held";
    XTestFakeKeyEvent(w.display, space, False, CurrentTime);
    XFlush(w.display);
    EXPECT_TRUE(w.WaitFor([&](const Image& c) { return LookOf(c, r, glyph).glyph == up.glyph; }));
}

}  // namespace
