// What only the Linux program's main window shows, pixel by pixel: its own sunken white
// fields, the window colour without JPEG support, and at 8 bits the picture's own palette.
// The picture, the labels and the glyphs, which both programs paint, are checked in
// tests/e2e.

#include <gtest/gtest.h>

#include <set>

#include "picture_checks.h"

namespace {

TEST(WindowPixels, FieldsAreWhiteWithASunkenEdge) {
    RunningWindow w;
    w.ClickControl("Edit3");  // the caret away from Edit1 and Edit2
    const Rect inside1{18, 58, 149, 17};
    // A caret inside this area would darken some of its 149 * 17 = 2533 pixels, so the full count
    // also shows that the focus has moved on.
    ASSERT_TRUE(w.WaitFor(
        [&](const Image& c) { return c.count({255, 255, 255}, 0, inside1) == 149 * 17; }));
    const auto client = w.Client();
    const Rgb shadow{128, 128, 128}, dark{0, 0, 0}, highlight{255, 255, 255}, light{192, 192, 192},
        white{255, 255, 255};
    for (const char* name : {"Edit1", "Edit2"}) {
        const auto r = controlRects.at(name);
        // The last column and row that still belong to the field: with x 10 and width 100, right
        // is 109.
        const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
        // The bottom and right lines own the shared corners, so the top and left ones stop a pixel
        // short: at width 100 the outer top covers 99 pixels, the outer bottom 100. The inner ring
        // repeats this one pixel further in, and together the nine areas cover the whole field.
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
        for (const auto& line : lines)
            EXPECT_EQ(client.count(line.colour, 0, line.area), line.area.width * line.area.height)
                << name << " " << line.what;
    }
}

TEST(WindowPixels, WithoutJpegSupportTheWindowColourShows) {
    RunningWindow w({}, KELMARUS_WITHOUT_JPEG_EXE);
    const auto client = w.Client();
    const Rgb infoBk{255, 255, 225};
    // The count must equal the strip's area, so a single pixel of another colour fails the test.
    EXPECT_EQ(client.count(infoBk, 0, topStrip), topStrip.width * topStrip.height);
    EXPECT_EQ(client.count(infoBk, 0, bottomStrip), bottomStrip.width * bottomStrip.height);
}

TEST(WindowPixels, AtEightBitsThePictureUsesTheQuantizersPalette) {
    RunningWindow w(ServerOptions().with_depth(8));
    const auto& picture = Background().Bitmap(8);
    // The palette read below has a meaning only for an indexed bitmap, so stop here otherwise.
    ASSERT_TRUE(picture.Indexed());
    const auto client = w.Client();
    // Saved ahead of the comparisons, so the picture is there to look at when they fail.
    client.save_png(testing::TempDir() + "window_8.png");
    EXPECT_EQ(PictureMismatches(client, picture, topStrip), 0);
    EXPECT_EQ(PictureMismatches(client, picture, bottomStrip), 0);
    const auto strip = client.crop(topStrip);
    std::set<Rgb> palette;
    for (const auto& c : picture.Palette()) palette.insert(ToRgb(c));
    for (const auto& colour : strip.distinct_colours())
        EXPECT_TRUE(palette.count(colour))
            << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    // The loop above would also pass for a strip of one flat palette colour; asking for at least
    // 41 different ones rules that out.
    EXPECT_GT(strip.distinct_colours().size(), 40u)
        << "the dithered picture, not a handful of cube colours";
}

}  // namespace
