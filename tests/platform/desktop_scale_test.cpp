// The desktop's scale beneath the layout: every device size the model decides, over a
// table of the scales desktops are set to, and where the scale comes from.

#include "desktop_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bitmap.h"
#include "bitmap_scaling.h"
#include "embedded_resources.h"
#include "icon.h"

void PrintTo(const TRect& r, std::ostream* out) {
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

// The main window's place and client area, its glyphs' 20 x 20 and its fonts, at each scale.
TEST(DesktopScale, DeviceSizesAtEachScale) {
    struct Case {
        int dpi;
        TRect window;               // 289, 308, 636 x 160
        int windowFont, labelFont;  // -11 and -13
        int line, block;
        TRect glyphArt;  // of a 20 x 20 glyph at 0,0
        int jpegEighths;
    } cases[] = {
        {96, {289, 308, 636, 160}, -11, -13, 1, 1, {0, 0, 20, 20}, 8},
        {120, {361, 385, 795, 200}, -14, -16, 1, 1, {2, 2, 20, 20}, 10},
        {144, {434, 462, 954, 240}, -17, -20, 2, 1, {5, 5, 20, 20}, 12},
        {168, {506, 539, 1113, 280}, -19, -23, 2, 1, {7, 7, 20, 20}, 14},
        {192, {578, 616, 1272, 320}, -22, -26, 2, 2, {0, 0, 40, 40}, 16},
        {288, {867, 924, 1908, 480}, -33, -39, 3, 3, {0, 0, 60, 60}, 16},
    };
    for (const auto& c : cases) {
        const auto scale = DesktopScale::FromDpi(c.dpi);
        EXPECT_EQ(scale.IsUnit(), c.dpi == 96);
        EXPECT_EQ(scale.Rect({289, 308, 636, 160}), c.window) << c.dpi;
        EXPECT_EQ(scale.Font(TFont{}).Height, c.windowFont) << c.dpi;
        TFont label;
        label.Height = -13;
        label.Style.bold = true;
        const auto deviceLabel = scale.Font(label);
        EXPECT_EQ(deviceLabel.Height, c.labelFont) << c.dpi;
        EXPECT_TRUE(deviceLabel.Style.bold) << "all but the height stays";
        EXPECT_EQ(scale.LineWidth(), c.line) << c.dpi;
        EXPECT_EQ(scale.PixelBlock(), c.block) << c.dpi;
        EXPECT_EQ(scale.PixelArtRect({0, 0, 20, 20}), c.glyphArt) << c.dpi;
        const auto jpeg = scale.JpegDecodingFor({636, 160});
        EXPECT_EQ(jpeg.eighths, c.jpegEighths) << c.dpi;
        EXPECT_EQ((TRect{0, 0, jpeg.size.width, jpeg.size.height}),
                  (TRect{0, 0, c.window.width, c.window.height}))
            << c.dpi << ": the picture covers the client area";
    }
}

// Rectangles that touch still touch, and pixel art stands where its logical rectangle does.
TEST(DesktopScale, NeighboursStillTouchAndArtStaysInItsPlace) {
    for (const int dpi : {120, 144, 168, 192}) {
        const auto scale = DesktopScale::FromDpi(dpi);
        const auto a = scale.Rect({5, 3, 7, 9}), b = scale.Rect({12, 3, 7, 9});
        EXPECT_EQ(a.left + a.width, b.left) << dpi;
        const auto cell = scale.Rect({31, 6, 20, 20});
        const auto art = scale.PixelArtRect({31, 6, 20, 20});
        EXPECT_GE(art.left, cell.left) << dpi;
        EXPECT_LE(art.left + art.width, cell.left + cell.width) << dpi;
        EXPECT_LE(
            std::abs((art.left - cell.left) - (cell.left + cell.width - art.left - art.width)), 1)
            << dpi << ": centred";
    }
}

// The text-height rule's measure: a device height back in logical pixels, by the scale the
// font was made at; text boxes rounded up so that they hold the text.
TEST(DesktopScale, MeasuredTextBackInLogicalPixels) {
    struct Case {
        int dpi, device, logical;
    } heights[] = {
        {96, 13, 13},  {96, 14, 14},  {192, 26, 13},
        {192, 28, 14}, {144, 20, 13},  // font 17 for 16.5
        {108, 14, 13},                 // font 12 for 12.375: 14 * 11 / 12, not 14 / 1.125 = 12.4
        {120, 17, 13},                 // font 14 for 13.75
    };
    for (const auto& c : heights)
        EXPECT_EQ(DesktopScale::FromDpi(c.dpi).LogicalTextHeight(c.device, TFont{}), c.logical)
            << c.dpi << " dpi, " << c.device << " px";
    EXPECT_EQ(DesktopScale::FromDpi(192).LogicalExtent({101, 26}), (TSize{51, 13}));
    EXPECT_EQ(DesktopScale::FromDpi(144).LogicalExtent({100, 27}), (TSize{67, 18}));
    EXPECT_EQ(DesktopScale().LogicalExtent({101, 13}), (TSize{101, 13}));
}

// Xft.dpi to the nearest eighth of 96; nothing usable gives 1; from 1 to 4.
TEST(DesktopScale, FromXftDpi) {
    struct Case {
        double xftDpi;
        int dpi;
    } cases[] = {
        {96, 96},
        {120, 120},
        {144, 144},
        {192, 192},
        {168, 168},
        {101, 96},
        {110.5, 108},
        {143, 144},
        {150, 156},
        {0, 96},
        {-192, 96},
        {72, 96},
        {1000, 384},
        {1e300, 384},
        {std::numeric_limits<double>::quiet_NaN(), 96},
        {std::numeric_limits<double>::infinity(), 96},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopScale::FromXftDpi(c.xftDpi).Dpi(), c.dpi) << c.xftDpi;
    EXPECT_EQ(DesktopScale::FromDpi(0).Dpi(), 96);
    EXPECT_EQ(DesktopScale::FromDpi(100).Dpi(), 100) << "Windows' DPI as it is";
    EXPECT_EQ(DesktopScale::FromDpi(2000).Dpi(), 384);
    EXPECT_EQ(DesktopScale::FromDpi(100).JpegDecodingFor({636, 160}).eighths, 9)
        << "the next eighth above 100 / 96";
}

TEST(BitmapScaling, PixelArtInWholeBlocksTransparencyFirst) {
    // Green at the bottom left is transparent.
    TBitmap art(2, 2, {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 255}});
    art.SetTransparent(true);
    const auto big = EnlargeBlocks(art, 2);
    ASSERT_EQ(big.Width(), 4);
    ASSERT_EQ(big.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(big.Pixel(x, y), art.Pixel(x / 2, y / 2)) << x << "," << y;
            EXPECT_EQ(big.Opaque(x, y), art.Opaque(x / 2, y / 2)) << x << "," << y;
        }
    const TBitmap indexed(1, 1, {1}, {{0, 0, 0}, {9, 9, 9}});
    const auto bigIndexed = EnlargeBlocks(indexed, 3);
    EXPECT_EQ(bigIndexed.Palette(), indexed.Palette());
    EXPECT_EQ(bigIndexed.Index(2, 2), 1);
}

TEST(BitmapScaling, ResampledByTheAreaEachPixelCovers) {
    const TBitmap row(4, 1, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {255, 0, 0}});
    const auto half = Resample(row, {2, 1});
    EXPECT_EQ(half.Pixel(0, 0), (TRGB{50, 0, 0}));
    EXPECT_EQ(half.Pixel(1, 0), (TRGB{228, 0, 0}));  // 227.5, rounded
    // Three to two: each target pixel covers one and a half source pixels.
    const TBitmap three(3, 1, {{0, 0, 0}, {90, 0, 0}, {180, 0, 0}});
    const auto two = Resample(three, {2, 1});
    EXPECT_EQ(two.Pixel(0, 0), (TRGB{30, 0, 0}));   // (0 + 90 / 2) / 1.5
    EXPECT_EQ(two.Pixel(1, 0), (TRGB{150, 0, 0}));  // (90 / 2 + 180) / 1.5
    const auto flat = Resample(TBitmap(5, 3, std::vector<TRGB>(15, {7, 8, 9})), {4, 2});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(flat.Pixel(x, y), (TRGB{7, 8, 9}));
    // An indexed bitmap keeps its palette, each pixel the index under its centre.
    const TBitmap indexed(4, 1, {0, 1, 2, 3}, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    const auto halfIndexed = Resample(indexed, {2, 1});
    EXPECT_EQ(halfIndexed.Palette(), indexed.Palette());
    EXPECT_EQ(halfIndexed.Index(0, 0), 1);
    EXPECT_EQ(halfIndexed.Index(1, 0), 3);
}

// The icon at a scaled desktop's sizes: its own image where it has one of the size, else the
// image for the logical size in whole blocks, centred, transparent around.
TEST(DesktopScale, IconImagesAsPixelArt) {
    TIcon icon;
    icon.LoadFromBytes(FindResource("mainicon.ico"));
    const auto& small = icon.ImageFor(16);
    struct Case {
        int logical, device, dpi;
        const TBitmap& art;
        int block, offset;
    } cases[] = {
        {16, 32, 192, icon.ImageFor(32), 1, 0},  // the icon's own 32 x 32
        {16, 24, 144, small, 1, 4},              // 16 in single pixels, centred in 24
        {16, 20, 120, small, 1, 2},
        {32, 40, 120, icon.ImageFor(32), 1, 4},
        {16, 64, 384, small, 4, 0},  // no 64 x 64 of its own: 16 in blocks of 4
    };
    for (const auto& c : cases) {
        const auto image = icon.ImageAt(c.logical, c.device, DesktopScale::FromDpi(c.dpi));
        ASSERT_EQ(image.Width(), c.device) << c.device;
        ASSERT_EQ(image.Height(), c.device) << c.device;
        for (int y = 0; y < c.device; ++y)
            for (int x = 0; x < c.device; ++x) {
                const int ax = (x - c.offset) / c.block, ay = (y - c.offset) / c.block;
                const bool inside =
                    x >= c.offset && y >= c.offset && ax < c.art.Width() && ay < c.art.Height();
                ASSERT_EQ(image.Opaque(x, y), inside && c.art.Opaque(ax, ay))
                    << c.device << " at " << x << "," << y;
                if (inside && c.art.Opaque(ax, ay)) {
                    ASSERT_EQ(image.Pixel(x, y), c.art.Pixel(ax, ay))
                        << c.device << " at " << x << "," << y;
                }
            }
    }
}

}  // namespace
