// What the main window shows, pixel by pixel, where the program paints itself: the picture
// at its own size, the labels drawn straight onto it, the glyphs on their buttons' face
// with their bottom-left colour transparent.

#include <utility>

#include "picture_checks.h"
#include "program.h"

namespace {

TEST_P(WindowPixels, PictureAtItsOwnSizeAtTheClientCorner) {
    const auto w = desktop->Start();
    const auto client = w->Client();
    client.save_png(testing::TempDir() + program.name + "_window_pixels.png");
    const auto& picture = Background().Bitmap(24);
    for (const Rect strip : {topStrip, bottomStrip})
        EXPECT_EQ(PictureMismatches(client, picture, strip, program.pictureTolerance), 0)
            << "strip at " << strip.y;
}

// The three labels (bold italic 13 px) show the picture around black letters, maybe blended,
// and paint nothing lighter than it: at least their first line of letters lies within these
// text rectangles.
TEST_P(WindowPixels, LabelsShowThePictureAroundTheirLetters) {
    const auto w = desktop->Start();
    const auto client = w->Client();
    const auto& picture = Background().Bitmap(24);
    for (const Rect label :
         {Rect{8, 24, 140, 16}, Rect{184, 24, 130, 16}, Rect{440, 32, 100, 16}}) {
        int picturePixels = 0, dark = 0, other = 0;
        for (int y = label.y; y < label.y + label.height; ++y)
            for (int x = label.x; x < label.x + label.width; ++x) {
                const auto shown = client.pixel(x, y);
                const auto under = ToRgb(picture.Pixel(x, y));
                if (ShowsPicture(shown, under, program.pictureTolerance))
                    ++picturePixels;
                else if (shown.r <= under.r && shown.g <= under.g && shown.b <= under.b)
                    ++dark;  // black text, blended
                else
                    ++other;
            }
        EXPECT_GT(picturePixels, label.width * label.height / 2) << "label at " << label.x;
        EXPECT_GT(dark, 100) << "label at " << label.x << " has its letters";
        EXPECT_EQ(other, 0) << "label at " << label.x << " paints nothing lighter than the picture";
    }
}

// Both glyphs on their buttons, centred vertically, the face wherever the glyph is
// transparent.
TEST_P(WindowPixels, GlyphsShowTheFaceWhereTheirBottomLeftColourIs) {
    const auto w = desktop->Start();
    const auto client = w->Client();
    for (const auto& [name, resource] :
         {std::pair{"BitBtn1", "glyph_clear.bmp"}, std::pair{"BitBtn2", "glyph_close.bmp"}}) {
        const auto glyph = Glyph(resource);
        const auto& r = controlRects.at(name);
        const auto button = client.crop(r);
        const auto at = FindGlyph(button, glyph);
        ASSERT_TRUE(at) << name << ": glyph not found on the button";
        EXPECT_EQ(at->second, (r.height - glyph.Height()) / 2) << name << " centred vertically";
        const Rgb face = program.buttonFace(button);
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x) {
                if (glyph.Opaque(x, y)) continue;
                ASSERT_EQ(button.pixel(at->first + x, at->second + y), face)
                    << name << " at " << x << "," << y;
            }
    }
}

}  // namespace
