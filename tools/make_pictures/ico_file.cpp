/*
 * Builds an icon file in two passes over the same images: the first writes the directory, with
 * sizes and offsets computed in advance, and the second appends the bitmaps. The passes must keep
 * the same order, and the computed sizes must equal the bytes really written, or the directory
 * entries point to the wrong places.
 */
#include "ico_file.h"

#include <algorithm>
#include <stdexcept>

#include "dib.h"

namespace {

constexpr std::uint32_t kDirectoryBytes = 6;  // ICONDIR
constexpr std::uint32_t kEntryBytes = 16;     // ICONDIRENTRY

// One bit a pixel, padded to four bytes: width 16 takes 4 bytes, width 48 takes 8.
std::uint32_t MaskRowBytes(int width) {
    return (static_cast<std::uint32_t>(width) + 31) / 32 * 4;
}

// The colour pixels and the mask.
std::uint32_t ImageBytes(const IndexedImage& image) {
    return PixelBytes4(image) +
           MaskRowBytes(image.width) * static_cast<std::uint32_t>(image.height);
}

// The header, the palette and the image.
std::uint32_t ResourceBytes(const IndexedImage& image) {
    return 40 + 16 * 4 + ImageBytes(image);
}

void PutMask(Bytes& out, const IndexedImage& image) {
    Bytes row(MaskRowBytes(image.width));
    for (int y = image.height - 1; y >= 0; --y) {
        // The loop below only sets bits, so the previous row's must be cleared first. The leftmost
        // pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        std::fill(row.begin(), row.end(), std::uint8_t{0});
        for (int x = 0; x < image.width; ++x)
            if (image.transparent[static_cast<std::size_t>(y) * image.width + x])
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

Bytes EncodeIco4(const std::vector<IndexedImage>& images) {
    if (images.empty()) throw std::invalid_argument("icon: no image");
    for (const IndexedImage& image : images)
        if (image.width > 256 || image.height > 256)
            throw std::invalid_argument("icon: an image may be at most 256 x 256 pixels");

    Bytes out;
    PutLE16(out, 0);  // reserved
    PutLE16(out, 1);  // resource type: icon
    PutLE16(out, static_cast<unsigned>(images.size()));
    // With images of 16, 32 and 48 pixels square the data starts at 6 + 3 * 16 = 54; the first
    // takes 296 bytes, so the second starts at 350.
    std::uint32_t offset =
        kDirectoryBytes + kEntryBytes * static_cast<std::uint32_t>(images.size());
    for (const IndexedImage& image : images) {
        PutU8(out, image.width % 256);  // 0 stands for 256
        PutU8(out, image.height % 256);
        PutU8(out, 16);   // colours in the palette
        PutU8(out, 0);    // reserved
        PutLE16(out, 1);  // planes
        PutLE16(out, 4);  // bits per pixel
        PutLE32(out, ResourceBytes(image));
        PutLE32(out, offset);
        offset += ResourceBytes(image);
    }
    for (const IndexedImage& image : images) {
        PutInfoHeader4(out, image, 2 * image.height, ResourceBytes(image) - 40 - 16 * 4);
        PutPalette16(out);
        PutPixels4(out, image);
        PutMask(out, image);
    }
    return out;
}
