// The program's own pictures, read as the window reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap.h"
#include "icon.h"
#include "jpeg_image.h"

namespace {

// A file that cannot be opened fails the test but still returns, with no bytes. EXPECT is used
// because ASSERT needs a function returning void.
std::vector<unsigned char> ReadResource(const std::string& name) {
    std::ifstream file(std::string(KELMARUS_RESOURCE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages each channel over the whole bitmap, summing in double. The bitmap must have pixels,
// since the sums are divided by their number.
Mean MeanColour(const TBitmap& bitmap) {
    Mean m;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TRGB p = bitmap.Pixel(x, y);
            m.r += p.r, m.g += p.g, m.b += p.b;
        }
    const double n = double(bitmap.Width()) * bitmap.Height();
    return {m.r / n, m.g / n, m.b / n};
}

TEST(StoredPictures, BackgroundDecodesToAPinkFieldInBothModes) {
    TJPEGImage background;
    background.LoadFromBytes(ReadResource("background.jpg"));
    const TBitmap& truecolour = background.Bitmap(24);
    // Both references are used from here on, so the image has to keep its 24-bit and 8-bit forms
    // alive together.
    const TBitmap& quantised = background.Bitmap(8);
    for (const TBitmap* b : {&truecolour, &quantised}) {
        EXPECT_EQ(b->Width(), 636);
        EXPECT_EQ(b->Height(), 160);
    }
    ASSERT_TRUE(quantised.Indexed());
    // 236 is 256 palette entries less the 20 static colours of a palette display.
    EXPECT_LE(quantised.Palette().size(), 236u);

    const Mean m = MeanColour(truecolour), q = MeanColour(quantised);
    EXPECT_GT(m.r, 200);  // pink: red high, blue between green and red
    EXPECT_GT(m.r - m.g, 80);
    EXPECT_GT(m.b, m.g + 30);
    EXPECT_LT(m.b, m.r - 30);
    // Dithering keeps the mean colour.
    EXPECT_NEAR(q.r, m.r, 2);
    EXPECT_NEAR(q.g, m.g, 2);
    EXPECT_NEAR(q.b, m.b, 2);
}

TEST(StoredPictures, GlyphsAreTransparentInTheirBottomLeftColour) {
    const struct {
        const char* file;
        TRGB transparent;
    } glyphs[] = {{"glyph_clear.bmp", {192, 192, 192}}, {"glyph_close.bmp", {255, 255, 255}}};
    for (const auto& g : glyphs) {
        SCOPED_TRACE(g.file);
        TBitmap glyph;
        glyph.LoadFromBytes(ReadResource(g.file));
        ASSERT_EQ(glyph.Width(), 20);
        ASSERT_EQ(glyph.Height(), 20);
        // The transparent colour is checked before transparency is switched on, and the opacity of
        // single pixels after it.
        EXPECT_EQ(glyph.TransparentColor(), g.transparent);
        glyph.SetTransparent(true);
        // Rows count from the top, so (0, 19) is the bottom left pixel of a 20 by 20 glyph.
        EXPECT_FALSE(glyph.Opaque(0, 19));
        EXPECT_TRUE(glyph.Opaque(10, 10));  // both designs cross the middle
    }
}

TEST(StoredPictures, IconIsAMaskedRedHeart) {
    TIcon icon;
    icon.LoadFromBytes(ReadResource("mainicon.ico"));
    const TBitmap& b = icon.Bitmap(24);
    ASSERT_EQ(b.Width(), 32);
    ASSERT_EQ(b.Height(), 32);
    EXPECT_FALSE(b.Opaque(0, 31));  // outside the heart
    EXPECT_TRUE(b.Opaque(10, 16));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(b.Pixel(10, 16), (TRGB{255, 0, 0}));
}

}  // namespace
