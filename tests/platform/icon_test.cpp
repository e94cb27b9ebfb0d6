/*
 * Tests reading icon files and choosing among the images in them. Diagonal draws an image with a
 * known pattern, MakeIcon packs such images into file bytes, and ExpectDiagonal recomputes the
 * pattern from the size alone to check what TIcon gives back. Because the size determines the
 * pattern, the same check also tells which image was chosen. The last test damages valid bytes and
 * expects EInvalidGraphic.
 */
#include "icon.h"

#include <gtest/gtest.h>

#include "exceptions.h"
#include "picture_fixtures.h"

namespace {

const TRGB kRed{255, 0, 0}, kYellow{255, 255, 0}, kBlack{0, 0, 0};

// A square icon image: a diagonal of `line` on `fill`, transparent in its top-left
// triangle (x + y < size / 2).
IconImage Diagonal(int size, int bits) {
    IconImage icon;
    icon.colour = DibImage{bits, size, size, {}, {}};
    // Up to 8 bits a pixel is an index into this palette, so 1 means red and 2 yellow; at 24 and
    // 32 bits the value is the colour itself as 0xRRGGBB.
    if (bits <= 8) icon.colour.palette = {kBlack, kRed, kYellow};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool line = x == size - 1 - y;
            if (bits <= 8)
                icon.colour.values.push_back(line ? 2 : 1);
            else
                icon.colour.values.push_back(line ? 0xFFFF00u : 0xFF0000u);
            // At size 32, (15, 0) is transparent and (16, 0) is not. On the line x + y is size -
            // 1, so the line stays opaque along its whole length.
            icon.transparent.push_back(x + y < size / 2);
        }
    return icon;
}

// Colours are compared under the transparent pixels as well, so reading the mask must not wipe
// them. A failed ASSERT leaves only this helper; the calling test goes on.
void ExpectDiagonal(const TBitmap& b, int size) {
    ASSERT_EQ(b.Width(), size);
    ASSERT_EQ(b.Height(), size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            ASSERT_EQ(b.Pixel(x, y), x == size - 1 - y ? kYellow : kRed) << x << "," << y;
            ASSERT_EQ(b.Opaque(x, y), x + y >= size / 2) << x << "," << y;
        }
}

TEST(Icon, ReadsColoursAndMaskOfEachDepth) {
    for (int bits : {4, 8, 24, 32}) {
        SCOPED_TRACE(testing::Message() << bits << " bits");
        TIcon icon;
        icon.LoadFromBytes(MakeIcon({Diagonal(32, bits)}));
        EXPECT_EQ(icon.Width(), 32);
        ExpectDiagonal(icon.Bitmap(24), 32);
    }
}

TEST(Icon, ChoosesThe32PixelImage) {
    TIcon icon;
    // The 32 pixel image is neither the first, the last nor the largest, so none of those rules
    // would pass by accident.
    icon.LoadFromBytes(MakeIcon({Diagonal(16, 4), Diagonal(32, 4), Diagonal(48, 8)}));
    ExpectDiagonal(icon.Bitmap(8), 32);
    // The same object loads again, so the new images must replace the old ones.
    icon.LoadFromBytes(MakeIcon({Diagonal(16, 4), Diagonal(48, 8)}));  // none: the first
    ExpectDiagonal(icon.Bitmap(8), 16);
}

TEST(Icon, KeepsEveryImageInTheFilesOrder) {
    TIcon icon;
    EXPECT_TRUE(icon.Images().empty());
    icon.LoadFromBytes(MakeIcon({Diagonal(16, 4), Diagonal(32, 4), Diagonal(48, 8)}));
    ASSERT_EQ(icon.Images().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) ExpectDiagonal(icon.Images()[i], 16 * int(i + 1));
}

// The narrowest image that covers the size, else the widest; nothing before a load.
TEST(Icon, ImageForASizeIsTheNarrowestThatCoversIt) {
    EXPECT_EQ(TIcon().ImageFor(16).Width(), 0);
    const struct {
        std::vector<int> sizes;
        int asked, width;
    } cases[] = {
        {{16, 32, 48}, 1, 16},  {{16, 32, 48}, 16, 16}, {{16, 32, 48}, 17, 32},
        {{16, 32, 48}, 32, 32}, {{16, 32, 48}, 40, 48}, {{16, 32, 48}, 64, 48},
        {{48, 32, 16}, 20, 32}, {{48, 16}, 24, 48},     {{16}, 32, 16},
    };
    // The sizes {48, 32, 16} asked for 20 must give 32: the choice goes by width and not by place
    // in the file. Asked for 64, which no image covers, the widest is taken.
    for (const auto& c : cases) {
        std::vector<IconImage> images;
        for (int size : c.sizes) images.push_back(Diagonal(size, 4));
        TIcon icon;
        icon.LoadFromBytes(MakeIcon(images));
        ExpectDiagonal(icon.ImageFor(c.asked), c.width);
    }
}

TEST(Icon, RejectsEveryTruncationAndForgedDirectories) {
    // A cut anywhere, also in an image after the one of 32 pixels.
    for (const Bytes& good : {MakeIcon({Diagonal(32, 4)}),
                              MakeIcon({Diagonal(16, 4), Diagonal(32, 4), Diagonal(48, 8)})})
        for (std::size_t n = 0; n < good.size(); ++n)
            EXPECT_THROW(TIcon().LoadFromBytes({good.data(), n}), EInvalidGraphic)
                << "cut to " << n << " of " << good.size();

    const Bytes good = MakeIcon({Diagonal(32, 4)});

    const struct {
        const char* name;
        // Counted from the start of the file: a 6 byte header, one directory entry of 16 bytes,
        // then the image at 22. The stored height at 22 + 8 covers colours and mask together, 64
        // for a 32 pixel icon, so an odd 63 cannot be halved.
        std::size_t offset;
        std::uint32_t value;
        // Selects a four byte write; otherwise two bytes are written, which leaves the
        // neighbouring field untouched.
        bool wide;
    } forgeries[] = {
        {"cursor type", 2, 2, false},
        {"no images", 4, 0, false},
        {"many images", 4, 999, false},
        {"image past the end", 18, 0xFFFFFF00, true},
        {"image size past the end", 14, 0x7FFFFFFF, true},
        {"odd stored height", 22 + 8, 63, true},
        {"PNG image", 22, 0x474E5089, true},
    };
    for (const auto& f : forgeries) {
        Bytes bytes = good;
        if (f.wide)
            PutU32(bytes, f.offset, f.value);
        else
            PutU16(bytes, f.offset, static_cast<std::uint16_t>(f.value));
        EXPECT_THROW(TIcon().LoadFromBytes(bytes), EInvalidGraphic) << f.name;
    }
}

}  // namespace
