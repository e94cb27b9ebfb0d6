/*
 * Tests TJPEGImage on a small picture encoded in memory, intact and damaged. LoadFromBytes is
 * expected to read just the headers, and Bitmap to decode on request, in true colour or with a
 * palette. Damage therefore shows up at one of two moments, and the tests fix which one. Colours
 * are compared with a tolerance, because JPEG is lossy.
 */
#include "jpeg_image.h"

#include <gtest/gtest.h>
#include <jerror.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "exceptions.h"
#include "picture_fixtures.h"

namespace {

const TRGB kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// 64 x 32: four solid 16 x 16 squares on the left, a smooth gradient of many more than
// 236 colours on the right.
constexpr int kWidth = 64, kHeight = 32;
std::vector<TRGB> TestPixels() {
    std::vector<TRGB> p;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (x < 32)
                p.push_back(y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite));
            else
                p.push_back({std::uint8_t((x - 32) * 8), std::uint8_t(y * 8), 128});
        }
    return p;
}

const Bytes& TestJpeg() {
    // Encoded once, on first use, and shared by the tests; those that damage the stream work on
    // their own copy.
    static const Bytes jpeg = MakeJpeg(kWidth, kHeight, TestPixels());
    return jpeg;
}

struct Square {
    int x, y;
    TRGB colour;
};
// Sampled at the centres of the squares, away from the edges where compression blurs neighbouring
// colours.
const Square kSquares[] = {{8, 8, kRed}, {24, 8, kGreen}, {8, 24, kBlue}, {24, 24, kWhite}};

void ExpectNear(TRGB actual, TRGB expected, int tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

std::string JpegError(int code) {
    return "JPEG error #" + std::to_string(code);
}

TEST(JpegImage, DecodesToTrueColour) {
    TJPEGImage image;
    image.LoadFromBytes(TestJpeg());
    EXPECT_EQ(image.Width(), kWidth);
    EXPECT_EQ(image.Height(), kHeight);
    const TBitmap& bitmap = image.Bitmap(24);
    ASSERT_EQ(bitmap.Width(), kWidth);
    ASSERT_EQ(bitmap.Height(), kHeight);
    EXPECT_FALSE(bitmap.Indexed());
    for (const Square& s : kSquares) {
        SCOPED_TRACE(testing::Message() << "square at " << s.x << "," << s.y);
        ExpectNear(bitmap.Pixel(s.x, s.y), s.colour, 8);
    }
    ExpectNear(bitmap.Pixel(60, 28), {224, 224, 128}, 12);  // the gradient's far corner
    // Compares addresses: 24 and 32 bits must share one bitmap.
    EXPECT_EQ(&image.Bitmap(32), &bitmap);                  // decoded once, cached
}

TEST(JpegImage, QuantisesTo236ColoursForPalettedDisplays) {
    TJPEGImage image;
    image.LoadFromBytes(TestJpeg());
    for (int bits : {8, 4}) {
        const TBitmap& bitmap = image.Bitmap(bits);
        ASSERT_TRUE(bitmap.Indexed());
        ASSERT_EQ(bitmap.Width(), kWidth);
        ASSERT_EQ(bitmap.Height(), kHeight);
        const std::size_t colours = bitmap.Palette().size();
        EXPECT_LE(colours, 236u);
        // Guards against a fixed or very coarse palette, which would also satisfy the upper limit.
        EXPECT_GT(colours, 100u);  // the gradient needs many
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_LT(bitmap.Index(x, y), colours) << x << "," << y;
        // Three times the tolerance of the true colour test, since the nearest palette entry adds
        // its own error to that of the compression.
        for (const Square& s : kSquares) ExpectNear(bitmap.Pixel(s.x, s.y), s.colour, 24);
    }
    // Indexed depths share one bitmap, and the true colour one is kept apart from it, so asking
    // for one kind does not overwrite the other.
    EXPECT_EQ(&image.Bitmap(8), &image.Bitmap(1));
    EXPECT_NE(&image.Bitmap(8), &image.Bitmap(24));
}

// The offset of the first marker `code` (0xFF, code) in the stream.
std::size_t FindMarker(const Bytes& jpeg, unsigned char code) {
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
    // Throws instead of returning an offset, so a stream without the marker fails the test and is
    // not edited at a wrong place.
    throw std::runtime_error("marker not found");
}

struct BrokenStream {
    const char* name;
    // A plain function, called when the test runs, so the streams are not built during static
    // initialization.
    Bytes (*make)();
    int code;
};

const BrokenStream kBrokenHeaders[] = {
    {"empty", [] { return Bytes{}; }, JERR_INPUT_EMPTY},
    {"not a JPEG", [] { return Bytes{'B', 'M', 0, 0, 0, 0}; }, JERR_NO_SOI},
    {"cut before the frame header",
     [] {
         Bytes b = TestJpeg();
         b.resize(FindMarker(b, 0xC0));
         return b;
     },
     JERR_NO_IMAGE},
    {"cut inside the frame header",
     [] {
         Bytes b = TestJpeg();
         // Leaves the marker, the length and the precision byte, and cuts off the dimensions.
         b.resize(FindMarker(b, 0xC0) + 5);
         return b;
     },
     JERR_BAD_LENGTH},
    {"cut inside a Huffman table",
     [] {
         Bytes b = TestJpeg();
         // Marker, length, class and the 16 counts take 21 bytes, so 9 of the table's values
         // remain.
         b.resize(FindMarker(b, 0xC4) + 30);
         return b;
     },
     JERR_SOF_NO_SOS},
    {"sample precision 9",
     [] {
         Bytes b = TestJpeg();
         // The precision byte follows two bytes of marker and two of length.
         b[FindMarker(b, 0xC0) + 4] = 9;
         return b;
     },
     JERR_BAD_PRECISION},
    {"Huffman table of more than 256 codes",
     [] {
         Bytes b = TestJpeg();
         // The last of the 16 counts, for codes of 16 bits. With the 12 codes already in this
         // table the sum becomes 267, over the limit of 256.
         b[FindMarker(b, 0xC4) + 5 + 15] = 255;
         return b;
     },
     JERR_BAD_HUFF_TABLE},
};

TEST(JpegImage, BrokenHeaderThrowsTheLibrarysCodeAndKeepsThePicture) {
    for (const BrokenStream& s : kBrokenHeaders) {
        SCOPED_TRACE(s.name);
        TJPEGImage image;
        // A good picture goes in first, so the checks after the catch can show that a failed load
        // leaves it in place.
        image.LoadFromBytes(TestJpeg());
        try {
            image.LoadFromBytes(s.make());
            ADD_FAILURE() << "accepted";
        } catch (const EJPEG& e) {
            EXPECT_EQ(e.what(), JpegError(s.code));
        }
        EXPECT_EQ(image.Width(), kWidth);
        ExpectNear(image.Bitmap(24).Pixel(8, 8), kRed, 8);
    }
}

TEST(JpegImage, CorruptHuffmanCodesThrowWhenDecoding) {
    // Three one-bit codes cannot exist: the table is found bad when decoding starts.
    Bytes jpeg = TestJpeg();
    const std::size_t counts = FindMarker(jpeg, 0xC4) + 5;  // marker, length, class/id
    ASSERT_EQ(jpeg[counts], 0);  // the standard luminance DC table: 0 1 5 1 1 ...
    ASSERT_EQ(jpeg[counts + 2], 5);
    // Only two codes of one bit exist, so three are impossible. Lowering the third count from 5 to
    // 2 keeps the sum the same (0 + 1 + 5 = 3 + 1 + 2), so the table's length still fits and
    // loading succeeds.
    jpeg[counts] = 3;
    jpeg[counts + 2] = 2;
    TJPEGImage image;
    image.LoadFromBytes(jpeg);
    // The second request must throw as well: a failed decode may not leave a bitmap behind for the
    // other depth.
    for (int bits : {24, 8}) {
        try {
            image.Bitmap(bits);
            ADD_FAILURE() << "decoded at " << bits << " bits";
        } catch (const EJPEG& e) {
            EXPECT_EQ(e.what(), JpegError(JERR_BAD_HUFF_TABLE));
        }
    }
}

TEST(JpegImage, TruncatedScanIsAWarningDroppedSilently) {
    Bytes jpeg = TestJpeg();
    jpeg.resize(FindMarker(jpeg, 0xDA) + 40);  // a few bytes into the scan
    TJPEGImage image;
    image.LoadFromBytes(jpeg);
    // libjpeg by default prints its warnings to stderr, so the capture has to start before the
    // decode.
    testing::internal::CaptureStderr();
    const TBitmap& bitmap = image.Bitmap(24);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(bitmap.Height(), kHeight);
    // This point lies in the white square, so grey proves that its data was really cut off.
    ExpectNear(bitmap.Pixel(24, 24), {128, 128, 128}, 8);  // the library fills with grey
}

TEST(JpegImage, AnyCorruptedByteDecodesOrThrowsInvalidGraphic) {
    // Whatever a broken stream says, the decoder reads within it and reports only
    // EInvalidGraphic (the memcheck run shows no invalid read and no leak on any path).
    const Bytes good = MakeJpeg(16, 16, std::vector<TRGB>(16 * 16, kGreen));
    for (std::size_t at = 0; at < good.size(); ++at) {
        Bytes bytes = good;
        // XOR with a nonzero value changes the byte whatever it was, so no round tests the intact
        // stream.
        bytes[at] ^= 0xA5;
        TJPEGImage image;
        try {
            image.LoadFromBytes(bytes);
            for (int bits : {24, 8}) {
                const TBitmap& bitmap = image.Bitmap(bits);
                // Damage to the dimensions may pass as a valid header; the bitmap must then still
                // agree with the size the image reports.
                ASSERT_EQ(bitmap.Width(), image.Width()) << "byte " << at;
            }
        } catch (const EInvalidGraphic&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "byte " << at << ": " << e.what();
        }
    }
}

TEST(JpegImage, RefusesToDecodeAnOversizedImage) {
    Bytes jpeg = TestJpeg();
    const std::size_t frame = FindMarker(jpeg, 0xC0);   // height at +5, width at +7
    for (std::size_t field : {frame + 5, frame + 7}) {  // 65000, near the library's limit
        // Big-endian 0xFDE8 is 253 * 256 + 232 = 65000. Loading accepts it because nothing is
        // decoded yet; the refusal comes from Bitmap, at either depth.
        jpeg[field] = 0xFD;
        jpeg[field + 1] = 0xE8;
    }
    TJPEGImage image;
    image.LoadFromBytes(jpeg);
    EXPECT_EQ(image.Width(), 65000);
    for (int bits : {24, 8}) {
        try {
            image.Bitmap(bits);
            ADD_FAILURE() << "decoded at " << bits << " bits";
        } catch (const EInvalidGraphic& e) {
            EXPECT_STREQ(e.what(), "JPEG image too large: 65000 x 65000");
        }
    }
}

TEST(JpegImage, UnloadedImageHasNoPixels) {
    TJPEGImage image;
    EXPECT_EQ(image.Width(), 0);
    // Without a load the size is 0, but asking for pixels is an error and does not give an empty
    // bitmap.
    EXPECT_THROW(image.Bitmap(24), EInvalidGraphic);
}

}  // namespace
