// What the main window shows, pixel by pixel: the picture, transparent labels, sunken
// white fields, glyphs with their transparent colour, and at 8 bits the picture's own palette.

#include <gtest/gtest.h>

#include "embedded_resources.h"
#include "running_window.h"

namespace {

// The lambda runs on the first call only, so the JPEG is decoded once per process and the later
// tests reuse the same object.
TJPEGImage& Background() {
    static TJPEGImage picture = [] {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(FindResource("background.jpg"));
        return jpeg;
    }();
    return picture;
}

// Rows of the client area that no control or label touches.
const Rect topStrip{0, 0, 636, 20}, bottomStrip{0, 142, 636, 18};

// The same x and y index both images, so a zero result means the picture lies unscaled with its
// corner at the client's corner. The comparison is exact: one channel off by one already counts as
// a mismatch.
int PictureMismatches(const Image& client, const TBitmap& picture, const Rect& area) {
    int mismatches = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            mismatches += client.pixel(x, y) != ToRgb(picture.Pixel(x, y));
    return mismatches;
}

TEST(WindowPixels, PictureAtItsOwnSizeAtTheClientCorner) {
    RunningWindow w;
    const auto& picture = Background().Bitmap(24);
    const auto client = w.Client();
    // Saved before the checks, so the image is there to look at when they fail.
    client.save_png(testing::TempDir() + "window_24.png");
    EXPECT_EQ(PictureMismatches(client, picture, topStrip), 0);
    EXPECT_EQ(PictureMismatches(client, picture, bottomStrip), 0);
}

TEST(WindowPixels, LabelsShowThePictureAroundTheirLetters) {
    RunningWindow w;
    const auto& picture = Background().Bitmap(24);
    const auto client = w.Client();
    // Text rectangles of the three labels (bold italic 13 px): at least their first line of
    // letters lies within these.
    for (const Rect label :
         {Rect{8, 24, 140, 16}, Rect{184, 24, 130, 16}, Rect{440, 32, 100, 16}}) {
        // Each pixel falls into exactly one of the three counts, which therefore add up to the
        // label's area. For the first label that is 140 * 16 = 2240, of which more than 1120 must
        // be bare picture.
        int picturePixels = 0, dark = 0, other = 0;
        for (int y = label.y; y < label.y + label.height; ++y)
            for (int x = label.x; x < label.x + label.width; ++x) {
                const auto shown = client.pixel(x, y);
                const auto under = ToRgb(picture.Pixel(x, y));
                // Equality has to be tested first, because an unchanged pixel would also pass the
                // <= comparison below and be counted as a letter.
                if (shown == under)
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

TEST(WindowPixels, FieldsAreWhiteWithASunkenEdge) {
    RunningWindow w;
    w.ClickControl("Edit3");  // the caret away from Edit1 and Edit2
    const Rect inside1{18, 58, 149, 17};
    // The wait ends once all 149 * 17 = 2533 pixels are white, so neither a caret nor a
    // half-painted field gets into the capture below.
    ASSERT_TRUE(w.WaitFor([&](const Image& c) {
        return c.count({255, 255, 255}, 0, inside1) == 149 * 17;
    }));
    const auto client = w.Client();
    const Rgb shadow{128, 128, 128}, dark{0, 0, 0}, highlight{255, 255, 255}, light{192, 192, 192},
        white{255, 255, 255};
    for (const char* name : {"Edit1", "Edit2"}) {
        const auto r = controlRects.at(name);
        // Both are the last column and row inside the control, not one past it.
        const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
        // Strips of different colours never share a pixel. The shadow lines stop one pixel short,
        // leaving the top right and bottom left corners to the highlight, and the inner pair does
        // the same for the light lines. Where strips do overlap, at the bottom right corners,
        // their colours are equal.
        struct Line {
            Rect area;
            Rgb colour;
            const char* what;
        } lines[] = {
            {{r.x, r.y, r.width - 1, 1}, shadow, "outer top"},
            {{r.x, r.y, 1, r.height - 1}, shadow, "outer left"},
            {{r.x + 1, r.y + 1, r.width - 3, 1}, dark, "inner top"},
            {{r.x + 1, r.y + 1, 1, r.height - 3}, dark, "inner left"},
            {{r.x, bottom, r.width, 1}, highlight, "outer bottom"},
            {{right, r.y, 1, r.height}, highlight, "outer right"},
            {{r.x + 1, bottom - 1, r.width - 2, 1}, light, "inner bottom"},
            {{right - 1, r.y + 1, 1, r.height - 2}, light, "inner right"},
            {{r.x + 2, r.y + 2, r.width - 4, r.height - 4}, white, "inside"},
        };
        // The count must equal the strip's whole area, so a single pixel of another colour fails
        // that edge.
        for (const auto& line : lines)
            EXPECT_EQ(client.count(line.colour, 0, line.area), line.area.width * line.area.height)
                << name << " " << line.what;
    }
}

TEST(WindowPixels, GlyphsShowTheFaceWhereTheirBottomLeftColourIs) {
    RunningWindow w;
    const auto client = w.Client();
    for (const auto& [name, resource] :
         {std::pair{"BitBtn1", "glyph_clear.bmp"}, std::pair{"BitBtn2", "glyph_close.bmp"}}) {
        const auto glyph = Glyph(resource);
        const auto& r = controlRects.at(name);
        const auto button = client.crop(r);
        // The position found is relative to the button's crop, not to the client area, so the
        // lookups below read from the crop as well.
        const auto at = FindGlyph(button, glyph);
        ASSERT_TRUE(at) << name << ": glyph not found on the button";
        // The division rounds down: 9 spare rows would put the glyph at row 4.
        EXPECT_EQ(at->second, (r.height - glyph.Height()) / 2) << name << " centred vertically";
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x) {
                // Only the transparent pixels are compared with the face colour here.
                if (glyph.Opaque(x, y)) continue;
                ASSERT_EQ(button.pixel(at->first + x, at->second + y), (Rgb{192, 192, 192}))
                    << name << " at " << x << "," << y;
            }
    }
}

TEST(WindowPixels, WithoutJpegSupportTheWindowColourShows) {
    RunningWindow w({}, KELMARUS_WITHOUT_JPEG_EXE);
    const auto client = w.Client();
    const Rgb infoBk{255, 255, 225};
    // Every pixel must match, 636 * 20 = 12720 in this strip, so any trace of the picture fails
    // the test.
    EXPECT_EQ(client.count(infoBk, 0, topStrip), topStrip.width * topStrip.height);
    EXPECT_EQ(client.count(infoBk, 0, bottomStrip), bottomStrip.width * bottomStrip.height);
}

TEST(WindowPixels, AtEightBitsThePictureUsesTheQuantizersPalette) {
    RunningWindow w(ServerOptions().with_depth(8));
    const auto& picture = Background().Bitmap(8);
    // Stops the test here if the bitmap has no palette, since the colour check below relies on
    // one.
    ASSERT_TRUE(picture.Indexed());
    const auto client = w.Client();
    client.save_png(testing::TempDir() + "window_8.png");
    EXPECT_EQ(PictureMismatches(client, picture, topStrip), 0);
    EXPECT_EQ(PictureMismatches(client, picture, bottomStrip), 0);
    const auto strip = client.crop(topStrip);
    // A set, so each colour on the screen takes one lookup however often the palette repeats an
    // entry.
    std::set<Rgb> palette;
    for (const auto& c : picture.Palette()) palette.insert(ToRgb(c));
    for (const auto& colour : strip.distinct_colours())
        EXPECT_TRUE(palette.count(colour))
            << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    // At least 41 different colours must appear in the top strip alone.
    EXPECT_GT(strip.distinct_colours().size(), 40u)
        << "the dithered picture, not a handful of cube colours";
}

}  // namespace
