#pragma once
// An image control painted by its form, as the model paints it (picture_painter.h).

#include "image.h"
#include "picture_painter.h"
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
    TImage& image_;
    FormWindow& form_;
    TRect shown_;
    PicturePainter painter_;
};

}  // namespace win32_backend
