#pragma once
// Drawing an indexed bitmap on a display of 8 bits per pixel with its own palette: each
// palette colour is allocated in the colour map and the indices are put as they are,
// instead of FLTK's dithering to its own colour cube.

#include <cstdint>
#include <vector>

class TBitmap;

namespace fltk_backend {

class PaletteImage {
  public:
    explicit PaletteImage(const TBitmap& bitmap);
    ~PaletteImage();
    PaletteImage(const PaletteImage&) = delete;
    PaletteImage& operator=(const PaletteImage&) = delete;

    // Puts the pixels into FLTK's current drawable, within its clip region.
    void Draw(int x, int y) const;

  private:
    int width_, height_;
    std::vector<unsigned long> allocated_;  // the colour cells this image holds
    std::vector<char> pixels_;              // one X pixel value per byte
};

}  // namespace fltk_backend
