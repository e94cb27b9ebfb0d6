/*
 * Holds a picture as colours or as palette indices and answers for one pixel at a time. The
 * constructors refuse data whose length is not width times height, and indices beyond the palette,
 * so the accessors need check only the position before they read. A BMP file is decoded into a
 * separate bitmap that replaces this one only on success.
 */
#include "bitmap.h"

#include <stdexcept>

#include "dib.h"
#include "exceptions.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;  // "BM", file size, reserved, pixel offset

std::size_t Area(int width, int height) {
    // Tested before the casts, as -1 would turn into a huge std::size_t. The sides are widened
    // before they are multiplied, so the product is not formed in int.
    if (width < 0 || height < 0)
        throw EInvalidGraphic("Invalid bitmap size " + std::to_string(width) + " x " +
                              std::to_string(height));
    return std::size_t(width) * std::size_t(height);
}

}  // namespace

TBitmap::TBitmap(int width, int height, std::vector<TRGB> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // The member is measured, not the parameter, which has been moved from by now.
    if (pixels_.size() != Area(width, height))
        throw EInvalidGraphic("Bitmap pixels do not match its size");
}

TBitmap::TBitmap(int width, int height, std::vector<std::uint8_t> indices,
                 std::vector<TRGB> palette)
    : width_(width), height_(height), indices_(std::move(indices)), palette_(std::move(palette)) {
    if (indices_.size() != Area(width, height))
        throw EInvalidGraphic("Bitmap pixels do not match its size");
    // An empty palette would make Indexed() take the bitmap for a 24-bit one, and an 8-bit index
    // reaches no more than 256 colours.
    if (palette_.empty() || palette_.size() > 256)
        throw EInvalidGraphic("Bitmap palette must hold 1 to 256 colours");
    for (std::uint8_t index : indices_)
        if (index >= palette_.size()) throw EInvalidGraphic("Bitmap pixel lies beyond its palette");
}

void TBitmap::LoadFromBytes(std::span<const unsigned char> bytes) {
    const ByteReader in(bytes, "bitmap");
    if (in.U16(0) != 0x4D42) in.Fail("not a BMP file (no \"BM\" signature)");
    const std::uint32_t pixelOffset = in.U32(10);
    const DibHeader header = ReadDibHeader(in, kFileHeaderSize, false);
    if (pixelOffset < header.end) in.Fail("pixel data overlaps the header");
    TBitmap loaded = ReadDibPixels(in, header, header.height, pixelOffset);
    loaded.transparent_ = transparent_;  // a setting of this bitmap, not of the file
    *this = std::move(loaded);
}

void TBitmap::CheckPosition(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("Bitmap position (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside " + std::to_string(width_) + " x " +
                                std::to_string(height_));
}

std::uint8_t TBitmap::Index(int x, int y) const {
    CheckPosition(x, y);
    if (!Indexed()) throw std::logic_error("Bitmap has no palette");
    // Rows lie one after another from the top: at width 10, position (3, 2) is element 2 * 10 + 3
    // = 23.
    return indices_[std::size_t(y) * width_ + x];
}

TRGB TBitmap::Pixel(int x, int y) const {
    CheckPosition(x, y);
    const std::size_t at = std::size_t(y) * width_ + x;
    return Indexed() ? palette_[indices_[at]] : pixels_[at];
}

TRGB TBitmap::TransparentColor() const {
    return height_ > 0 ? Pixel(0, height_ - 1) : TRGB{};
}

void TBitmap::SetMask(std::vector<bool> opaque) {
    if (opaque.size() != Area(width_, height_))
        throw EInvalidGraphic("Bitmap mask does not match its size");
    mask_ = std::move(opaque);
}

bool TBitmap::Opaque(int x, int y) const {
    CheckPosition(x, y);
    // A mask decides alone, even while transparent_ is off.
    if (!mask_.empty()) return mask_[std::size_t(y) * width_ + x];
    return !transparent_ || Pixel(x, y) != TransparentColor();
}
