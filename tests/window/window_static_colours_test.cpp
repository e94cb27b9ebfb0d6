// The controls draw in the static colours of the colour map, at 8 bits per pixel exactly as
// at 24: the glyphs' pixels, the fields' navy and teal text and the stop icon's red.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "running_window.h"

namespace {

const Rgb kWhite{255, 255, 255}, kNavy{0, 0, 128}, kTeal{0, 128, 128}, kRed{255, 0, 0};

// Inside a field's sunken edge.
Rect Inside(const std::string& field) {
    const auto& r = controlRects.at(field);
    return {r.x + 2, r.y + 2, r.width - 4, r.height - 4};
}

// How much of `colour` a pixel shows over white: 0 for white, 1 for the colour itself;
// nothing for a pixel off the line between them.
std::optional<double> Coverage(Rgb pixel, Rgb colour) {
    const double a = (255.0 - pixel.r + 255.0 - pixel.g + 255.0 - pixel.b) /
                     (255.0 - colour.r + 255.0 - colour.g + 255.0 - colour.b);
    for (const auto& [shown, full] :
         {std::pair{pixel.r, colour.r}, {pixel.g, colour.g}, {pixel.b, colour.b}})
        if (std::abs(shown - (255.0 - a * (255.0 - full))) > 2.0) return std::nullopt;
    return a;
}

// Pixels of `area` that show at least `least` of `colour` over white.
int CoveredPixels(const Image& image, Rect area, Rgb colour, double least) {
    int covered = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto a = Coverage(image.pixel(x, y), colour);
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
