/*
 * Builds small bitmap files in memory, loads them and compares the result pixel by pixel with the
 * description they were built from. Sample makes the description, MakeBmp turns it into bytes, and
 * Expected works out the colour a pixel should have without using the reader. The same samples
 * serve as the sound files that the rejection tests then damage or cut short. A refused load must
 * raise EInvalidGraphic and leave the bitmap's earlier picture in place.
 */
#include "bitmap.h"

#include <gtest/gtest.h>

#include "exceptions.h"
#include "picture_fixtures.h"

namespace {

const TRGB kSilver{192, 192, 192}, kMaroon{128, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255};

// A 5 x 3 picture whose pixels all differ by position, in each depth the reader takes.
DibImage Sample(int bits, bool topDown) {
    // Values are listed from the top row down whichever way the file stores its rows, so the
    // expectations are the same for both orders.
    DibImage im{bits, 5, 3, {}, {}, topDown};
    const std::vector<TRGB> colours = {kSilver, kMaroon, kWhite, kBlue};
    // At 4 and 8 bits the palette is shorter than the depth allows, 4 of 16 and 3 of 256 colours,
    // so the reader must find the true count. At 24 bits there is none.
    const int palette = bits == 1 ? 2 : bits == 4 ? 4 : bits == 8 ? 3 : 0;
    im.palette.assign(colours.begin(), colours.begin() + palette);
    // At 24 bits the pixel at 4,2 has the factor 24, which gives red 24, green 48 and blue 72. No
    // channel overflows into its neighbour, and the three differ, so swapped channels show up. At
    // 8 bits the same pixel has index 8 % 3 = 2.
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            im.values.push_back(bits <= 8 ? (x + 2 * y) % palette : 0x010203u * (x + 10 * y));
    return im;
}

// Up to 8 bits the value is a palette index, and above that it is the colour itself with red in
// the highest of its three bytes.
TRGB Expected(const DibImage& im, int x, int y) {
    const std::uint32_t v = im.values[std::size_t(y) * im.width + x];
    if (im.bits <= 8) return im.palette[v];
    return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

TEST(Bitmap, ReadsEveryDepthBottomUpAndTopDown) {
    for (int bits : {1, 4, 8, 24}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown);
            const DibImage im = Sample(bits, topDown);
            TBitmap bitmap;
            bitmap.LoadFromBytes(MakeBmp(im));
            ASSERT_EQ(bitmap.Width(), im.width);
            ASSERT_EQ(bitmap.Height(), im.height);
            EXPECT_EQ(bitmap.Indexed(), bits <= 8);
            if (bits <= 8) {
                EXPECT_EQ(bitmap.Palette(), im.palette);
            }
            for (int y = 0; y < im.height; ++y)
                for (int x = 0; x < im.width; ++x)
                    EXPECT_EQ(bitmap.Pixel(x, y), Expected(im, x, y)) << x << "," << y;
            // The bottom-left pixel is at height - 1 in picture coordinates, even when the file
            // stores that row first. In the 8-bit sample it has index 4 % 3 = 1, maroon, so taking
            // the top-left pixel, index 0, would fail.
            EXPECT_EQ(bitmap.TransparentColor(), Expected(im, 0, im.height - 1));
        }
    }
}

TEST(Bitmap, TransparentColourIsTheBottomLeftPixels) {
    // The rows are 1 0 1 above 0 1 0, so the bottom-left pixel has index 0, silver, and each
    // silver pixel becomes see-through.
    DibImage im{4, 3, 2, {kSilver, kMaroon}, {1, 0, 1, 0, 1, 0}};
    TBitmap glyph;
    glyph.LoadFromBytes(MakeBmp(im));
    EXPECT_EQ(glyph.TransparentColor(), kSilver);
    EXPECT_TRUE(glyph.Opaque(1, 0));  // not transparent until switched on
    glyph.SetTransparent(true);
    const bool opaque[2][3] = {{true, false, true}, {false, true, false}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(glyph.Opaque(x, y), opaque[y][x]) << x << "," << y;

    // The mask hides the top row and shows the bottom one. That reverses both pixels checked next:
    // 0,0 was opaque by colour and 0,1 was transparent.
    glyph.SetMask({false, false, false, true, true, true});  // a mask overrides the colour
    EXPECT_FALSE(glyph.Opaque(0, 0));
    EXPECT_TRUE(glyph.Opaque(0, 1));
    // A mask needs one entry for each pixel, here 6.
    EXPECT_THROW(glyph.SetMask({true}), EInvalidGraphic);
}

// Each forgery changes a sound file in place, so the named defect is the reason for its refusal.
struct Forgery {
    const char* name;
    void (*forge)(Bytes&);
};

// The sound file is the 4-bit sample, 5 by 3 with 4 colours. Its rows take 4 bytes each, 12 in
// all, so a height of 4 asks for 16. The width 0xFFFFFFFB is -5 as a signed number. A negative
// height means top-down rows, but 0x80000000 has no positive counterpart in 32 bits. Sixteen
// palette entries need 64 bytes where 20 are left.
const Forgery kForgeries[] = {
    {"no signature", [](Bytes& b) { b[0] = 'X'; }},
    {"header size too small", [](Bytes& b) { PutU32(b, bmp::kInfoSize, 12); }},
    {"header size past the end", [](Bytes& b) { PutU32(b, bmp::kInfoSize, 0x7FFFFFF0); }},
    {"zero width", [](Bytes& b) { PutU32(b, bmp::kWidth, 0); }},
    {"negative width", [](Bytes& b) { PutU32(b, bmp::kWidth, 0xFFFFFFFB); }},
    {"zero height", [](Bytes& b) { PutU32(b, bmp::kHeight, 0); }},
    {"most negative height", [](Bytes& b) { PutU32(b, bmp::kHeight, 0x80000000); }},
    {"height beyond the pixel data", [](Bytes& b) { PutU32(b, bmp::kHeight, 4); }},
    {"huge width and height",
     [](Bytes& b) { PutU32(b, bmp::kWidth, 0x7FFFFFFF), PutU32(b, bmp::kHeight, 0x7FFFFFFF); }},
    {"width beyond the pixel data", [](Bytes& b) { PutU32(b, bmp::kWidth, 40); }},
    {"two planes", [](Bytes& b) { PutU16(b, bmp::kPlanes, 2); }},
    {"16 bits per pixel", [](Bytes& b) { PutU16(b, bmp::kBits, 16); }},
    {"run-length compression", [](Bytes& b) { PutU32(b, bmp::kCompression, 2); }},
    {"more colours than the depth holds", [](Bytes& b) { PutU32(b, bmp::kColoursUsed, 17); }},
    {"palette past the end",
     [](Bytes& b) { PutU32(b, bmp::kColoursUsed, 16), b.resize(bmp::kPalette + 20); }},
    {"pixel offset past the end", [](Bytes& b) { PutU32(b, bmp::kPixelOffset, 0xFFFFFFF0); }},
    {"pixel offset inside the header", [](Bytes& b) { PutU32(b, bmp::kPixelOffset, 20); }},
    {"pixel beyond the palette",
     [](Bytes& b) { PutU32(b, bmp::kColoursUsed, 2); }},  // indices go to 3
};

TEST(Bitmap, RejectsForgedHeadersAndKeepsWhatItHeld) {
    const DibImage good = Sample(4, false);
    for (const Forgery& f : kForgeries) {
        SCOPED_TRACE(f.name);
        TBitmap bitmap;
        // The bitmap first holds a sound picture, so the checks after the refusal can tell whether
        // the failed load touched it.
        bitmap.LoadFromBytes(MakeBmp(good));
        Bytes bytes = MakeBmp(good);
        f.forge(bytes);
        try {
            bitmap.LoadFromBytes(bytes);
            ADD_FAILURE() << "accepted";
        } catch (const EInvalidGraphic& e) {
            // Finding the prefix at position 0 means that the message starts with it, so the
            // refusal came from the bitmap reader's own checks.
            EXPECT_EQ(std::string(e.what()).rfind("Invalid bitmap: ", 0), 0u) << e.what();
        }
        EXPECT_EQ(bitmap.Width(), good.width);
        EXPECT_EQ(bitmap.Pixel(4, 2), Expected(good, 4, 2));
    }
}

// Tries each shorter length from the empty file to one byte short of the whole, so a cut inside
// the headers, the palette or the pixels must be refused.
TEST(Bitmap, RejectsEveryTruncation) {
    for (int bits : {1, 8, 24}) {
        const Bytes bytes = MakeBmp(Sample(bits, false));
        for (std::size_t n = 0; n < bytes.size(); ++n)
            EXPECT_THROW(TBitmap().LoadFromBytes({bytes.data(), n}), EInvalidGraphic)
                << bits << " bits cut to " << n;
    }
}

TEST(Bitmap, ConstructorsCheckTheirPixels) {
    EXPECT_THROW(TBitmap(2, 2, std::vector<TRGB>(3)), EInvalidGraphic);
    // Index 2 is one past a palette of two colours. The first case has 3 pixels for 4 places, and
    // the third an index with no palette at all.
    EXPECT_THROW(TBitmap(2, 1, std::vector<std::uint8_t>{0, 2}, {kWhite, kBlue}), EInvalidGraphic);
    EXPECT_THROW(TBitmap(1, 1, std::vector<std::uint8_t>{0}, {}), EInvalidGraphic);
    const TBitmap b(2, 1, std::vector<std::uint8_t>{1, 0}, {kWhite, kBlue});
    EXPECT_EQ(b.Pixel(0, 0), kBlue);
    EXPECT_EQ(b.Index(1, 0), 0);
    // Reading outside the picture throws, both just past the right edge and above the top.
    EXPECT_THROW(b.Pixel(2, 0), std::out_of_range);
    EXPECT_THROW(b.Pixel(0, -1), std::out_of_range);
    // An empty bitmap has no bottom-left pixel and answers with the default colour instead of
    // throwing.
    EXPECT_EQ(TBitmap().TransparentColor(), TRGB{});
}

}  // namespace
