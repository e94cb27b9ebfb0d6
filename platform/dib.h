#pragma once
// The device-independent bitmap layout that BMP and icon files share: a
// BITMAPINFOHEADER, a palette for up to 8 bits per pixel, and rows of pixels, each
// padded to four bytes. Every read is checked against the bytes at hand; what does not
// fit throws EInvalidGraphic.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bitmap.h"

// Little-endian fields of a file held in memory, read with bounds checks.
class ByteReader {
  public:
    // `what` names the file kind in error messages, e.g. "bitmap".
    ByteReader(std::span<const unsigned char> bytes, std::string what)
        : bytes_(bytes), what_(std::move(what)) {}

    std::uint8_t U8(std::size_t offset) const;
    std::uint16_t U16(std::size_t offset) const;
    std::uint32_t U32(std::size_t offset) const;
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
    // The `length` bytes at `offset`; throws when they run past the end.
    std::span<const unsigned char> Bytes(std::size_t offset, std::uint64_t length,
                                         const char* part) const;
    [[noreturn]] void Fail(const std::string& reason) const;

  private:
    std::span<const unsigned char> bytes_;
    std::string what_;
};

struct DibHeader {
    int width = 0;
    int height = 0;        // as stored; an icon's counts its AND mask too
    bool topDown = false;  // rows stored from the top (negative height)
    int bitsPerPixel = 0;
    std::vector<TRGB> palette;
    std::size_t end = 0;  // offset just past the header and its palette
};

// Reads the header at `offset` and the palette that follows it. Accepts 1, 4, 8 and 24
// bits per pixel, and 32 when `allow32` (icons), uncompressed only.
DibHeader ReadDibHeader(const ByteReader& in, std::size_t offset, bool allow32);

// The bytes of one stored row of `width` pixels: padded to a multiple of four.
std::uint64_t DibRowBytes(int width, int bitsPerPixel);

// The first `rows` rows of pixels, stored at `offset` in the header's order, as a bitmap
// with rows from the top. 32-bit pixels keep colour only; their alpha is the caller's.
TBitmap ReadDibPixels(const ByteReader& in, const DibHeader& header, int rows, std::size_t offset);
