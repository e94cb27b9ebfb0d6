#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bitmap.h"
#include "graphic.h"

// A JPEG stream. Reading parses the header only; the pixels are decoded on first use:
// full scale, block smoothing, floating-point inverse DCT, fancy upsampling, 24-bit
// colour; for displays of 8 bits per pixel or fewer, 236 colours by two-pass
// quantisation with Floyd-Steinberg dithering, the colour map becoming the palette.
// The decoded bitmaps live as long as the image: a new stream empties them, so that
// what refers to one (a toolkit's prepared picture) never outlives it.
class TJPEGImage : public TGraphic {
  public:
    static constexpr std::string_view ClassName = "TJPEGImage";
    void LoadFromBytes(std::span<const unsigned char> bytes) override;  // throws EJPEG
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    const TBitmap& Bitmap(int displayBitsPerPixel) override;  // throws EJPEG

  private:
    std::vector<unsigned char> stream_;
    int width_ = 0, height_ = 0;
    TBitmap truecolor_, quantized_;  // empty until decoded
};
