/*
 * Builds a 4-bit BMP in memory, in file order: file header, info header, palette, pixels. The
 * pixels start at byte 14 + 40 + 64 = 118.
 */
#include "bmp_file.h"

#include "dib.h"

Bytes EncodeBmp4(const IndexedImage& image) {
    constexpr std::uint32_t kFileHeaderSize = 14;
    constexpr std::uint32_t kPixelsOffset = kFileHeaderSize + 40 + 16 * 4;
    const std::uint32_t pixel_bytes = PixelBytes4(image);

    Bytes out;
    PutText(out, "BM");
    PutLE32(out, kPixelsOffset + pixel_bytes);
    PutLE32(out, 0);  // two reserved words
    PutLE32(out, kPixelsOffset);
    PutInfoHeader4(out, image, image.height, pixel_bytes);
    PutPalette16(out);
    PutPixels4(out, image);
    return out;
}
