#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "graphic.h"
#include "rgb.h"

// Pixels in memory, rows from the top: 24-bit colour, or 8-bit indices into a palette.
class TBitmap : public TGraphic {
  public:
    static constexpr std::string_view ClassName = "TBitmap";

    TBitmap() = default;
    TBitmap(int width, int height, std::vector<TRGB> pixels);  // 24-bit
    TBitmap(int width, int height, std::vector<std::uint8_t> indices, std::vector<TRGB> palette);

    // A Windows BMP file (1, 4, 8 or 24 bits per pixel, uncompressed).
    void LoadFromBytes(std::span<const unsigned char> bytes) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    const TBitmap& Bitmap(int) override { return *this; }

    bool Indexed() const { return !palette_.empty(); }
    const std::vector<TRGB>& Palette() const { return palette_; }
    // Positions outside the bitmap throw std::out_of_range.
    std::uint8_t Index(int x, int y) const;  // Indexed() only
    TRGB Pixel(int x, int y) const;
    // The 24-bit pixels row after row, as red, green and blue bytes; empty when indexed.
    const std::vector<TRGB>& Pixels() const { return pixels_; }

    // Transparency: when on, pixels of the transparent colour are not drawn. The
    // transparent colour is the bottom-left pixel's, as for button glyphs.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    TRGB TransparentColor() const;  // black for an empty bitmap
    // An explicit mask (as an icon carries) takes the place of the transparent colour.
    void SetMask(std::vector<bool> opaque);
    bool Opaque(int x, int y) const;

  private:
    void CheckPosition(int x, int y) const;

    int width_ = 0, height_ = 0;
    std::vector<TRGB> pixels_;           // 24-bit
    std::vector<std::uint8_t> indices_;  // indexed
    std::vector<TRGB> palette_;
    std::vector<bool> mask_;
    bool transparent_ = false;
};
