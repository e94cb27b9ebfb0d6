#pragma once
// Small picture files made in the tests: BMP and icon files written field by field, and
// JPEG streams from libjpeg's compressor.

#include <cstdint>
#include <vector>

#include "rgb.h"

using Bytes = std::vector<unsigned char>;

// Pixels as stored values, rows from the top: palette indices for up to 8 bits per
// pixel, 0xRRGGBB for 24 and 0xAARRGGBB for 32.
struct DibImage {
    int bits = 24;
    int width = 0, height = 0;
    std::vector<TRGB> palette;  // written for up to 8 bits per pixel
    std::vector<std::uint32_t> values;
    bool topDown = false;
};

Bytes MakeBmp(const DibImage& image);

struct IconImage {
    DibImage colour;
    std::vector<bool> transparent;  // the AND mask, rows from the top
};
Bytes MakeIcon(const std::vector<IconImage>& images);

// A baseline JPEG of the given 24-bit pixels (rows from the top).
Bytes MakeJpeg(int width, int height, const std::vector<TRGB>& pixels, int quality = 95);

// Offsets of the header fields the rejection tests forge.
namespace bmp {
constexpr std::size_t kPixelOffset = 10, kInfoSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26,
                      kBits = 28, kCompression = 30, kColoursUsed = 46, kPalette = 54;
}
void PutU32(Bytes& bytes, std::size_t offset, std::uint32_t value);
void PutU16(Bytes& bytes, std::size_t offset, std::uint16_t value);
