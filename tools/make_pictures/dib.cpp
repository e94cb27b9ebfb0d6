/*
 * Appends the pieces of a 4-bit bitmap to the end of a byte buffer, so the caller's order of calls
 * is the order in the file: header, palette, pixel rows. One row-length formula serves both the
 * size a caller announces and the rows written, which keeps the two in agreement.
 */
#include "dib.h"

#include "palette16.h"

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre96Dpi = 3780;

// Rounds up to whole 32-bit units: width 20 has 80 bits, (80 + 31) / 32 = 3 units, 12 bytes.
std::uint32_t RowBytes4(int width) {
    return (static_cast<std::uint32_t>(width) * 4 + 31) / 32 * 4;
}

}  // namespace

std::uint32_t PixelBytes4(const IndexedImage& image) {
    return RowBytes4(image.width) * static_cast<std::uint32_t>(image.height);
}

void PutInfoHeader4(Bytes& out, const IndexedImage& image, int stored_height,
                    std::uint32_t image_bytes) {
    PutLE32(out, kInfoHeaderSize);
    PutLE32(out, static_cast<std::uint32_t>(image.width));
    PutLE32(out, static_cast<std::uint32_t>(stored_height));  // positive: rows bottom-up
    PutLE16(out, 1);                                          // planes
    PutLE16(out, 4);                                          // bits per pixel
    PutLE32(out, 0);                                          // BI_RGB, uncompressed
    PutLE32(out, image_bytes);
    PutLE32(out, kPixelsPerMetre96Dpi);
    PutLE32(out, kPixelsPerMetre96Dpi);
    PutLE32(out, static_cast<std::uint32_t>(kPalette16.size()));  // colours used
    PutLE32(out, 0);                                              // all colours important
}

void PutPalette16(Bytes& out) {
    for (const PaletteColour& colour : kPalette16) {
        // Blue goes first, so red is stored as 0, 0, 255, 0.
        PutU8(out, colour.blue);
        PutU8(out, colour.green);
        PutU8(out, colour.red);
        PutU8(out, 0);
    }
}

void PutPixels4(Bytes& out, const IndexedImage& image) {
    const std::uint32_t row_bytes = RowBytes4(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t row_start = out.size();
        for (int x = 0; x < image.width; x += 2) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            const unsigned high = image.index[at];
            // In an odd width the last byte is half used; reading on would fetch the next row's
            // pixel or run past the end.
            const unsigned low = x + 1 < image.width ? image.index[at + 1] : 0;
            PutU8(out, high << 4 | low);
        }
        out.resize(row_start + row_bytes, 0);
    }
}
