#include "glyph_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(GlyphButtonLayout, CentresGlyphGapAndCaptionAsOneBlock) {
    struct Case {
        TSize button, glyph, caption;
        bool pressed;
        GlyphButtonLayout expected;
    } cases[] = {
        // 20 + 4 + 25 = 49 wide in 75: 13 px on the left; glyph (25-20)/2, text (25-13)/2.
        {{75, 25}, {20, 20}, {25, 13}, false, {{13, 2}, {37, 6}}},
        {{75, 25}, {20, 20}, {25, 13}, true, {{14, 3}, {38, 7}}},
        // An odd remainder leaves the extra pixel on the right.
        {{75, 25}, {20, 20}, {26, 13}, false, {{12, 2}, {36, 6}}},
        // Scaled up: a taller button centres both again.
        {{92, 31}, {20, 20}, {30, 16}, false, {{19, 5}, {43, 7}}},
        // No glyph: the caption alone, without the gap.
        {{75, 25}, {0, 0}, {25, 13}, false, {{25, 12}, {25, 6}}},
        // A caption wider than the face starts left of it, still centred.
        {{40, 25}, {20, 20}, {40, 13}, false, {{-12, 2}, {12, 6}}},
    };
    for (const auto& c : cases) {
        const auto layout = LayOutGlyphButton(c.button, c.glyph, c.caption, 4, c.pressed);
        EXPECT_EQ(layout, c.expected)
            << "button " << c.button.width << "x" << c.button.height << " caption "
            << c.caption.width << (c.pressed ? " pressed" : "") << ": glyph " << layout.glyph.x
            << "," << layout.glyph.y << " caption " << layout.caption.x << "," << layout.caption.y;
    }
}

}  // namespace
