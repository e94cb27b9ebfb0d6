/*
 * Builds small BMP, icon and JPEG files in memory. MakeBmp and MakeIcon both get header, palette
 * and rows from Dib, which packs the pixels through PackRows; each then puts its own file header
 * in front. The Append functions grow a file while it is written, and the Put functions overwrite
 * fields in a finished one. Both write integers low byte first whatever the host's own order.
 * MakeJpeg shares none of this and leaves the format to libjpeg.
 */
#include "picture_fixtures.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

// After <cstddef> and <cstdio>: jpeglib.h uses size_t and FILE without including them.
#include <jpeglib.h>

// The low byte goes first: 0x1234 is stored as 34 12. The checked at() throws for an offset
// outside the file and never lengthens it.
void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b.at(at) = v & 0xFF;
    b.at(at + 1) = v >> 8;
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    PutU16(b, at, v & 0xFFFF);
    PutU16(b, at + 2, v >> 16);
}

namespace {

// push_back rather than insert of a list: GCC 12 warns falsely about the latter.
void Append(Bytes& b, std::initializer_list<std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) b.push_back(byte);
}
void Append16(Bytes& b, std::uint16_t v) {
    Append(b, {std::uint8_t(v), std::uint8_t(v >> 8)});
}
void Append32(Bytes& b, std::uint32_t v) {
    Append16(b, v & 0xFFFF);
    Append16(b, v >> 16);
}

// Rows of `values` (rows from the top) packed as stored: bottom-up unless topDown,
// each row padded to four bytes.
Bytes PackRows(int bits, int width, int height, const std::vector<std::uint32_t>& values,
               bool topDown) {
    // Rounds the row up to whole groups of 32 bits: 3 pixels of 24 bits are 72 bits, (72 + 31) /
    // 32 = 3, so 12 bytes, of which 9 are used.
    const std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
    // The zeros serve as padding, and the packing of small pixels below relies on them, since it
    // only sets bits.
    Bytes out(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &out[stride * (topDown ? y : height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values.at(std::size_t(y) * width + x);
            if (bits <= 8) {
                const int bit = x * bits;
                // The leftmost pixel takes the highest bits. At 4 bits, pixel 0 is shifted by 4
                // and pixel 1 by 0, so they share a byte. A value must fit in its bits, or it
                // would run into the pixel on its left.
                row[bit / 8] |= static_cast<unsigned char>(v << (8 - bits - bit % 8));
            } else {
                // The low byte goes first, so 0xRRGGBB is stored as blue, green, red.
                for (int c = 0; c < bits / 8; ++c) row[x * (bits / 8) + c] = (v >> (8 * c)) & 0xFF;
            }
        }
    }
    return out;
}

// BITMAPINFOHEADER, palette and colour rows; `storedHeight` is what the header says.
Bytes Dib(const DibImage& im, std::int32_t storedHeight) {
    Bytes b;
    Append32(b, 40);
    Append32(b, im.width);
    // A negative height, which marks rows stored from the top, becomes its two's complement in the
    // cast. The rows themselves are counted by im.height.
    Append32(b, static_cast<std::uint32_t>(storedHeight));
    Append16(b, 1);
    Append16(b, im.bits);
    Append32(b, 0);  // uncompressed
    Append32(b, 0);
    Append32(b, 2835);
    Append32(b, 2835);
    Append32(b, im.bits <= 8 ? im.palette.size() : 0);
    Append32(b, 0);
    for (const TRGB& c : im.palette) Append(b, {c.b, c.g, c.r, 0});
    const Bytes rows = PackRows(im.bits, im.width, im.height, im.values, im.topDown);
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

}  // namespace

Bytes MakeBmp(const DibImage& im) {
    const Bytes dib = Dib(im, im.topDown ? -im.height : im.height);
    Bytes b = {'B', 'M'};
    Append32(b, 14 + dib.size());
    Append32(b, 0);
    // The pixels follow the two headers and the palette: with two colours, 14 + 40 + 8 = 62.
    Append32(b, 14 + 40 + 4 * (im.bits <= 8 ? im.palette.size() : 0));
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

Bytes MakeIcon(const std::vector<IconImage>& images) {
    std::vector<Bytes> dibs;
    for (const IconImage& image : images) {
        // An icon's header gives the height of the colour rows and the mask together, so 16 rows
        // are announced as 32. The mask is appended after the colours.
        Bytes dib = Dib(image.colour, 2 * image.colour.height);
        std::vector<std::uint32_t> mask(image.transparent.begin(), image.transparent.end());
        const Bytes rows = PackRows(1, image.colour.width, image.colour.height, mask, false);
        dib.insert(dib.end(), rows.begin(), rows.end());
        dibs.push_back(std::move(dib));
    }
    Bytes b;
    Append16(b, 0);
    Append16(b, 1);
    Append16(b, images.size());
    // The first image comes after the 6-byte header and one 16-byte entry for each image: at 38
    // when there are two.
    std::size_t offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const DibImage& c = images[i].colour;
        // These fields are one byte wide. A width or height of 256 is cut to 0, which is how the
        // icon format writes 256.
        Append(b, {std::uint8_t(c.width), std::uint8_t(c.height),
                   std::uint8_t(c.bits <= 8 ? c.palette.size() : 0), 0});
        Append16(b, 1);
        Append16(b, c.bits);
        Append32(b, dibs[i].size());
        Append32(b, offset);
        offset += dibs[i].size();
    }
    for (const Bytes& dib : dibs) b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

Bytes MakeJpeg(int width, int height, const std::vector<TRGB>& pixels, int quality) {
    if (pixels.size() != std::size_t(width) * height) throw std::invalid_argument("pixel count");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);  // the fixtures are valid: the default exit is fine
    jpeg_create_compress(&cinfo);
    // Given a null buffer, jpeg_mem_dest has libjpeg allocate one and replace it as the stream
    // grows. The pointer and size are final only after jpeg_finish_compress.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(std::size_t(width) * 3);
    // jpeg_write_scanlines advances next_scanline, so the loop has no step of its own.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x) {
            const TRGB& p = pixels[std::size_t(cinfo.next_scanline) * width + x];
            row[3 * x] = p.r;
            row[3 * x + 1] = p.g;
            row[3 * x + 2] = p.b;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    // The buffer came from malloc and jpeg_destroy_compress does not release it, so it is freed
    // here, after the copy.
    std::free(buffer);
    return out;
}
