/*
 * Turns the bytes of an uncompressed bitmap into a TBitmap. ByteReader checks every range against
 * the data before it hands out bytes, and builds little-endian numbers from them. ReadDibHeader
 * uses it to check the size, depth and palette and leaves in `end` the offset after what it has
 * read; ReadDibPixels then needs that header, with a row count and a pixel offset from its caller.
 * Whatever is refused goes through Fail and ends in an EInvalidGraphic.
 */
#include "dib.h"

#include <limits>

#include "exceptions.h"

namespace {

constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kInfoHeaderSize = 40;
// Far beyond any picture of the system; keeps a forged header from asking for gigabytes.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

}  // namespace

std::uint8_t ByteReader::U8(std::size_t offset) const {
    return Bytes(offset, 1, "header")[0];
}

std::uint16_t ByteReader::U16(std::size_t offset) const {
    const auto b = Bytes(offset, 2, "header");
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t ByteReader::U32(std::size_t offset) const {
    const auto b = Bytes(offset, 4, "header");
    // Each byte is widened to unsigned before the shift; a top byte of 0x80 or more shifted by 24
    // as an int would reach the sign bit.
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

std::span<const unsigned char> ByteReader::Bytes(std::size_t offset, std::uint64_t length,
                                                 const char* part) const {
    // The offset is tested first, so that the subtraction cannot wrap below zero; comparing with
    // what is left also avoids the overflow that offset + length could have.
    if (offset > bytes_.size() || length > bytes_.size() - offset)
        Fail(std::string("the ") + part + " runs past the end of the data");
    return bytes_.subspan(offset, static_cast<std::size_t>(length));
}

void ByteReader::Fail(const std::string& reason) const {
    throw EInvalidGraphic("Invalid " + what_ + ": " + reason);
}

DibHeader ReadDibHeader(const ByteReader& in, std::size_t offset, bool allow32) {
    const std::uint32_t size = in.U32(offset);
    if (size < kInfoHeaderSize) in.Fail("unsupported header size " + std::to_string(size));
    // The header may be longer than the 40 bytes read here, so its whole stated size must be
    // present before the fields are used.
    in.Bytes(offset, size, "header");

    DibHeader h;
    const std::int32_t width = in.I32(offset + 4);
    const std::int32_t height = in.I32(offset + 8);
    const std::uint16_t planes = in.U16(offset + 12);
    h.bitsPerPixel = in.U16(offset + 14);
    const std::uint32_t compression = in.U32(offset + 16);
    const std::uint32_t colorsUsed = in.U32(offset + 32);

    // A negative height marks rows stored from the top down and is negated below. The smallest
    // 32-bit value has no positive counterpart, so it is refused first.
    if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
        in.Fail("bad size " + std::to_string(width) + " x " + std::to_string(height));
    h.width = width;
    h.height = height < 0 ? -height : height;
    h.topDown = height < 0;
    // Multiplied in 64 bits, since two valid 32-bit sides can overflow an int.
    if (std::int64_t{h.width} * h.height > kMaxPixels)
        in.Fail("too large: " + std::to_string(h.width) + " x " + std::to_string(h.height));
    if (planes != 1) in.Fail("bad plane count " + std::to_string(planes));
    const int bits = h.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && !(allow32 && bits == 32))
        in.Fail("unsupported " + std::to_string(bits) + " bits per pixel");
    if (compression != kUncompressed)
        in.Fail("unsupported compression " + std::to_string(compression));

    // Starts from the stated size, not from 40, so that a longer header is skipped whole before
    // the palette.
    h.end = offset + size;
    if (bits <= 8) {
        const std::uint32_t most = 1u << bits;
        if (colorsUsed > most)
            in.Fail(std::to_string(colorsUsed) + " palette colours for " + std::to_string(bits) +
                    " bits per pixel");
        // Zero means a full palette: 256 colours at 8 bits, 16 at 4. A shorter one is accepted,
        // which is why ReadDibPixels checks each index.
        const std::uint32_t count = colorsUsed ? colorsUsed : most;
        const auto entries = in.Bytes(h.end, std::uint64_t{count} * 4, "palette");
        for (std::uint32_t i = 0; i < count; ++i)  // stored blue, green, red, unused
            h.palette.push_back({entries[4 * i + 2], entries[4 * i + 1], entries[4 * i]});
        h.end += entries.size();
    }
    return h;
}

std::uint64_t DibRowBytes(int width, int bitsPerPixel) {
    // Rows are padded to whole 4-byte units: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 =
    // 8 units, so 32 bytes for 30 bytes of colour.
    return (std::uint64_t(width) * bitsPerPixel + 31) / 32 * 4;
}

// The row count comes from the caller and may differ from h.height; the bottom-up order is worked
// out from `rows`.
TBitmap ReadDibPixels(const ByteReader& in, const DibHeader& h, int rows, std::size_t offset) {
    const std::uint64_t stride = DibRowBytes(h.width, h.bitsPerPixel);
    // Takes all the rows in one checked range before any memory is reserved for pixels, so the
    // spans cut from it below stay inside the data.
    const auto data = in.Bytes(offset, stride * rows, "pixel data");
    const std::size_t count = std::size_t(h.width) * rows;
    const int bits = h.bitsPerPixel;

    auto row = [&](int y) {  // the stored row that shows as row y from the top
        // With 3 rows stored bottom-up, the top row y = 0 is stored row 2.
        const int stored = h.topDown ? y : rows - 1 - y;
        return data.subspan(std::size_t(stored) * stride, stride);
    };

    if (bits <= 8) {
        std::vector<std::uint8_t> indices;
        indices.reserve(count);
        const int perByte = 8 / bits;
        const unsigned valueMask = (1u << bits) - 1;
        for (int y = 0; y < rows; ++y) {
            const auto r = row(y);
            for (int x = 0; x < h.width; ++x) {
                // At 4 bits, x = 0 shifts by 4 and x = 1 by 0, both in byte 0; at 1 bit, x = 0
                // shifts by 7.
                const int shift = 8 - bits * (x % perByte + 1);  // leftmost pixel in the high bits
                const auto index = static_cast<std::uint8_t>(r[x / perByte] >> shift & valueMask);
                if (index >= h.palette.size())
                    in.Fail("pixel colour " + std::to_string(index) +
                            " lies beyond the palette of " + std::to_string(h.palette.size()));
                indices.push_back(index);
            }
        }
        return TBitmap(h.width, rows, std::move(indices), h.palette);
    }

    std::vector<TRGB> pixels;
    pixels.reserve(count);
    const int step = bits / 8;
    for (int y = 0; y < rows; ++y) {
        const auto r = row(y);
        for (int x = 0; x < h.width; ++x) {
            // The step is 3 or 4 bytes; the fourth byte of a 32-bit pixel is passed over and does
            // not reach the bitmap.
            const unsigned char* p = &r[std::size_t(x) * step];  // blue, green, red[, alpha]
            pixels.push_back({p[2], p[1], p[0]});
        }
    }
    return TBitmap(h.width, rows, std::move(pixels));
}
