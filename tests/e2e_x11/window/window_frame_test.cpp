// The Linux program's main window as the window manager sees it: place, size, the hints
// of its frame, names and icon. The title bar's actions and the icon's images, which both
// programs share, are checked in tests/e2e.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "running_window.h"

namespace {

TEST(WindowFrame, OuterCornerAtTheStoredPlaceAroundAFixedClientArea) {
    // Also on a screen the window does not fit: not moved to keep it within.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        RunningWindow w(ServerOptions().with_size(width, height));
        const auto extents = frame_extents(w.display, w.window);
        ASSERT_TRUE(extents);
        EXPECT_GT(extents->top, 0) << "openbox gives the window a title bar";
        const Rect expected{289 + static_cast<int>(extents->left),
                            308 + static_cast<int>(extents->top), 636, 160};
        EXPECT_TRUE(wait_until([&] { return client_rect(w.display, w.window) == expected; }))
            << "screen " << width << "x" << height << ": client at "
            << client_rect(w.display, w.window)->x << "," << client_rect(w.display, w.window)->y;
        const auto frame = frame_rect(w.display, w.window);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->x, 289) << width;
        EXPECT_EQ(frame->y, 308) << width;

        const auto hints = size_hints(w.display, w.window);
        ASSERT_TRUE(hints);
        EXPECT_EQ(hints->min_size, std::make_pair(636, 160));
        EXPECT_EQ(hints->max_size, std::make_pair(636, 160));
    }
}

TEST(WindowFrame, MotifHintsOfferMinimizeAndCloseButNeitherMaximizeNorResize) {
    RunningWindow w;
    // _MOTIF_WM_HINTS: flags, functions, decorations.
    const auto motif = cardinal_property(w.display, w.window, "_MOTIF_WM_HINTS");
    ASSERT_TRUE(motif && motif->size() >= 3);
    const unsigned long flags = (*motif)[0], functions = (*motif)[1], decorations = (*motif)[2];
    EXPECT_EQ(flags & 3, 3u) << "both functions and decorations given";
    EXPECT_EQ(functions & (2 | 16), 0u) << "no resize, no maximize";
    EXPECT_EQ(functions & (4 | 8 | 32), 4u | 8u | 32u) << "move, minimize, close";
    EXPECT_EQ(decorations & (4 | 64), 0u) << "no resize handles, no maximize button";
    EXPECT_EQ(decorations & (8 | 16 | 32), 8u | 16u | 32u) << "title, menu, minimize button";
}

TEST(WindowFrame, CaptionClassAndIcon) {
    RunningWindow w;
    EXPECT_EQ(string_property(w.display, w.window, "_NET_WM_NAME"), "КЕЛМАРУС");
    EXPECT_EQ(property_type(w.display, w.window, "_NET_WM_NAME"), "UTF8_STRING");
    // The older name in an encoding that holds Cyrillic, not UTF-8 bytes passed off as Latin-1.
    // (The icon name is the application's title; the action tests read it back.)
    EXPECT_EQ(property_type(w.display, w.window, "WM_NAME"), "COMPOUND_TEXT");
    EXPECT_EQ(string_list_property(w.display, w.window, "WM_CLASS"),
              (std::vector<std::string>{"kelmarus", "Kelmarus"}));

    // _NET_WM_ICON: width, height, then ARGB pixels, of each image in the icon's order; the
    // 32 pixel one a red heart on a transparent ground.
    const auto icon = cardinal_property(w.display, w.window, "_NET_WM_ICON");
    const std::size_t at = 2 + 16 * 16;
    ASSERT_TRUE(icon && icon->size() == 2 + 16 * 16 + 2 + 32 * 32 + 2 + 48 * 48);
    EXPECT_EQ((*icon)[at], 32u);
    EXPECT_EQ((*icon)[at + 1], 32u);
    int transparent = 0, red = 0;
    for (std::size_t i = at + 2; i < at + 2 + 32 * 32; ++i) {
        const unsigned long argb = (*icon)[i];
        if ((argb >> 24) == 0)
            ++transparent;
        else if (((argb >> 16) & 0xFF) > 150 && ((argb >> 8) & 0xFF) < 80 && (argb & 0xFF) < 80)
            ++red;
    }
    EXPECT_EQ((*icon)[at + 2] >> 24, 0u) << "the top-left corner is transparent";
    EXPECT_GT(transparent, 100);
    EXPECT_GT(red, 200);
}

}  // namespace
