// The static colours of a palette display, and the one each colour is drawn with there.

#include "static_colors.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "colors.h"

namespace {

TEST(StaticColors, AreTwentyDistinctColoursHoldingEveryNamedColour) {
    std::set<std::tuple<int, int, int>> distinct;
    for (const auto& c : kStaticColors) distinct.emplace(c.r, c.g, c.b);
    EXPECT_EQ(distinct.size(), 20u);
    for (const TColor named :
         {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver, clRed,
          clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite}) {
        const auto rgb = ColorToRGB(named);
        EXPECT_EQ(kStaticColors[NearestStaticColor(rgb)], rgb) << std::hex << named;
    }
}

TEST(StaticColors, OtherColoursTakeTheNearest) {
    const struct {
        TRGB colour, drawnWith;
    } cases[] = {
        {{255, 255, 225}, {255, 251, 240}},  // the tooltip background: cream
        {{227, 24, 24}, {255, 0, 0}},        // red beats maroon
        {{150, 40, 40}, {128, 0, 0}},        // maroon beats red
        {{106, 106, 106}, {128, 128, 128}},  // a shadow over the button face: grey
        {{150, 150, 152}, {160, 160, 164}},  // medium grey, closer than grey or silver
        {{190, 215, 190}, {192, 220, 192}},  // money green beside silver
        {{170, 200, 235}, {166, 202, 240}},  // sky blue
        {{0, 170, 170}, {0, 128, 128}},      // teal beats aqua
    };
    for (const auto& c : cases) {
        const auto drawn = kStaticColors[NearestStaticColor(c.colour)];
        EXPECT_EQ(drawn, c.drawnWith)
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
    }
}

}  // namespace
