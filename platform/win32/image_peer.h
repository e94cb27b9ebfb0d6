#pragma once
// A picture painted by its form at its own size from the control's top-left corner. The
// pixels are the graphic's decoded bitmap for the display's depth; on a palette display
// the bitmap's colours become a logical palette the form selects and realises.

#include <cstdint>
#include <vector>

#include "image.h"
#include "win32/form_window.h"

namespace win32_backend {

class ImagePeer : public GraphicPeer {
  public:
    ImagePeer(TImage& image, FormWindow& form, int displayBitsPerPixel);
    ~ImagePeer() override;

    void BoundsChanged() override;
    void Invalidate() override;
    void Paint(HDC dc) override;

  private:
    void Prepare(TGraphic& graphic);
    void ReleasePalette();

    TImage& image_;
    FormWindow& form_;
    int depth_;
    TRect shown_;
    const TGraphic* prepared_ = nullptr;
    bool failed_ = false;
    // A device-independent bitmap: its header with the colour table, and its rows.
    std::vector<std::uint8_t> header_;
    std::vector<std::uint8_t> rows_;
    int width_ = 0, height_ = 0;
    HPALETTE palette_ = nullptr;
};

}  // namespace win32_backend
