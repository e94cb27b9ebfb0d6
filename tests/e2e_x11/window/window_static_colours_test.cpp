// The controls draw in the static colours of the colour map, at 8 bits per pixel exactly as
// at 24: the glyphs' pixels, the fields' navy and teal text, their menu's face and text and
// the stop icon's red.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "running_window.h"
// Xlib after the program's headers.
#include "popup_menu.h"

namespace {

const Rgb kWhite{255, 255, 255}, kNavy{0, 0, 128}, kTeal{0, 128, 128}, kRed{255, 0, 0},
    kBlack{0, 0, 0}, kGrey{128, 128, 128}, kSilver{192, 192, 192};

// Inside a field's sunken edge.
Rect Inside(const std::string& field) {
    const auto& r = controlRects.at(field);
    return {r.x + 2, r.y + 2, r.width - 4, r.height - 4};
}

// How much of `colour` a pixel shows over `ground`: 0 for the ground, 1 for the colour
// itself; nothing for a pixel off the line between them.
std::optional<double> Coverage(Rgb pixel, Rgb colour, Rgb ground) {
    const auto depth = [&](Rgb c) {
        return (ground.r - c.r) + (ground.g - c.g) + (ground.b - c.b) + 0.0;
    };
    const double a = depth(pixel) / depth(colour);
    for (const auto& [shown, full, base] : {std::tuple{pixel.r, colour.r, ground.r},
                                            {pixel.g, colour.g, ground.g},
                                            {pixel.b, colour.b, ground.b}})
        if (std::abs(shown - (base - a * (base - full))) > 2.0) return std::nullopt;
    return a;
}

// Pixels of `area` that show at least `least` of `colour` over `ground`.
int CoveredPixels(const Image& image, Rect area, Rgb colour, double least, Rgb ground = kWhite) {
    int covered = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto a = Coverage(image.pixel(x, y), colour, ground);
            covered += a && *a >= least;
        }
    return covered;
}

class StaticColours : public ::testing::TestWithParam<int> {};

TEST_P(StaticColours, TheGlyphsShowEveryPixelExactly) {
    RunningWindow w(ServerOptions().with_depth(GetParam()));
    const auto client = w.Client();
    client.save_png(testing::TempDir() + "static_colours_" + std::to_string(GetParam()) + ".png");
    for (const auto& [name, resource] :
         {std::pair{"BitBtn1", "glyph_clear.bmp"}, std::pair{"BitBtn2", "glyph_close.bmp"}}) {
        const auto glyph = Glyph(resource);
        const auto button = client.crop(controlRects.at(name));
        const auto at = FindGlyph(button, glyph);
        ASSERT_TRUE(at) << name << ": no place on the button shows every glyph pixel as it is";
        if (std::string(name) != "BitBtn2") continue;
        // The Close glyph's pure colours, each as often on the screen as in the glyph.
        const auto shown = button.crop({at->first, at->second, glyph.Width(), glyph.Height()});
        for (const Rgb colour :
             {kRed, Rgb{255, 255, 0}, Rgb{0, 255, 255}, Rgb{255, 0, 255}, Rgb{0, 0, 255}}) {
            int inGlyph = 0;
            for (int y = 0; y < glyph.Height(); ++y)
                for (int x = 0; x < glyph.Width(); ++x)
                    inGlyph += ToRgb(glyph.Pixel(x, y)) == colour;
            EXPECT_GT(inGlyph, 0);
            EXPECT_EQ(shown.count(colour), inGlyph)
                << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
        }
    }
}

TEST_P(StaticColours, Edit1WritesInNavyAndEdit2InTeal) {
    RunningWindow w(ServerOptions().with_depth(GetParam()));
    ASSERT_TRUE(type_text(w.display, "12.05.1980") && key(w.display, "Tab") &&
                type_text(w.display, "01.06.2006"));
    w.ClickControl("Edit3");  // no caret and no selection in either field
    for (const auto& [field, colour] : {std::pair{"Edit1", kNavy}, std::pair{"Edit2", kTeal}}) {
        const auto inside = Inside(field);
        ASSERT_TRUE(w.WaitFor([&](const Image& c) {
            return CoveredPixels(c, inside, colour, 0.75) >= 15;
        })) << field
            << ": the letters in their colour";
        const auto client = w.Client();
        EXPECT_EQ(CoveredPixels(client, inside, colour, 0), inside.width * inside.height)
            << field << ": every pixel is white, the text colour or (at 24 bits) a blend of both";
        if (GetParam() == 8) {  // drawn without blending
            EXPECT_EQ(client.count(colour, 0, inside) + client.count(kWhite, 0, inside),
                      inside.width * inside.height)
                << field;
        }
    }
}

// Whether every pixel of `area` is `colour`.
bool All(const Image& image, Rect area, Rgb colour) {
    return image.count(colour, 0, area) == area.width * area.height;
}

// Edit1's menu after typing: on the silver face in a raised edge, Undo and Select All in
// black, the others etched in grey and white, each divider a grey line over a white one.
TEST_P(StaticColours, TheFieldsMenuDrawsItsFaceEdgeDividersAndText) {
    RunningWindow w(ServerOptions().with_depth(GetParam()));
    ASSERT_TRUE(type_text(w.display, "12.05.1980") && key(w.display, "Menu"));
    const auto menu = WaitForMenu(w.display);
    ASSERT_TRUE(menu) << "no menu with six commands";
    const auto shot = capture(w.display, menu->place);
    shot.save_png(testing::TempDir() + "menu_colours_" + std::to_string(GetParam()) + ".png");
    const int width = shot.width(), height = shot.height(), border = 3;
    const Rect inside{border, border, width - 2 * border, height - 2 * border};
    EXPECT_GT(shot.count(kSilver, 0, inside), inside.width * inside.height / 2) << "the face";
    EXPECT_TRUE(All(shot, {0, 0, width - 1, 1}, kWhite)) << "outer top edge";
    EXPECT_TRUE(All(shot, {0, height - 1, width, 1}, kBlack)) << "outer bottom edge";
    EXPECT_TRUE(All(shot, {1, 1, width - 3, 1}, kSilver)) << "inner top edge";
    EXPECT_TRUE(All(shot, {1, height - 2, width - 2, 1}, kGrey)) << "inner bottom edge";

    const auto items = MenuItems(shot);
    ASSERT_EQ(items.size(), 6u);
    // Below Undo and below Delete.
    for (const std::size_t above : {0u, 4u}) {
        bool divider = false;
        for (int y = items[above].bottom + 1; y < items[above + 1].top; ++y)
            divider = divider || (All(shot, {inside.x, y, inside.width, 1}, kGrey) &&
                                  All(shot, {inside.x, y + 1, inside.width, 1}, kWhite));
        EXPECT_TRUE(divider) << "below item " << above;
    }
    const bool enabled[] = {true, false, false, false, false, true};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Rgb text = enabled[i] ? kBlack : kGrey;
        const Rect row{inside.x, items[i].top, inside.width, items[i].bottom - items[i].top + 1};
        EXPECT_GE(CoveredPixels(shot, row, text, 0.75, kSilver), 15)
            << "item " << i << ": the letters in their colour";
        if (enabled[i]) {
            EXPECT_EQ(CoveredPixels(shot, row, text, 0, kSilver), row.width * row.height)
                << "item " << i << ": every pixel is the face, the text colour or a blend of both";
        } else {
            // The etching, one pixel down and right: its row below the letters' last one.
            const Rect etched{row.x, row.y, row.width, row.height + 1};
            EXPECT_GE(CoveredPixels(shot, etched, kWhite, 0.75, kSilver), 8)
                << "item " << i << ": the etching";
        }
    }
    if (GetParam() == 8) {  // nothing blended, nothing but the four colours
        int shown = 0;
        for (const Rgb colour : {kSilver, kWhite, kGrey, kBlack}) shown += shot.count(colour);
        EXPECT_EQ(shown, width * height);
    }
}

INSTANTIATE_TEST_SUITE_P(BitsPerPixel, StaticColours, ::testing::Values(24, 8));

// The stop icon of the error box that a full stop after the prognosis date brings.
Image StopIcon(int depth) {
    RunningWindow w(ServerOptions().with_depth(depth));
    if (!type_text(w.display, "12.05.1980") || !key(w.display, "Tab") ||
        !type_text(w.display, "01.06.2006.") || !key(w.display, "Tab") || !key(w.display, "space"))
        throw std::runtime_error("typing failed");
    const auto box = w.WaitForBox();
    if (!box || !wait_until_painted(w.display, *box)) throw std::runtime_error("no error box");
    const auto area = *client_rect(w.display, *box);
    const auto icon = capture(w.display, {area.x + 11, area.y + 11, 32, 32});  // the box's margin
    icon.save_png(testing::TempDir() + "stop_icon_" + std::to_string(depth) + ".png");
    return icon;
}

TEST(StaticColours, TheStopIconsRedAndWhiteAtEightBitsAsAt24) {
    const auto full = StopIcon(24), indexed = StopIcon(8);
    for (const Rgb colour : {kRed, kWhite}) {
        int atFull = 0, kept = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (full.pixel(x, y) == colour) ++atFull, kept += indexed.pixel(x, y) == colour;
        EXPECT_GT(atFull, colour == kRed ? 200 : 40) << int(colour.g);
        EXPECT_EQ(kept, atFull) << int(colour.g);
    }
}

}  // namespace
