#pragma once
// An image control's place on the window; the model paints it (picture_painter.h).

#include <FL/Fl_Widget.H>

#include "image.h"
#include "picture_painter.h"

namespace fltk_backend {

class ImageWidget : public Fl_Widget, public ControlPeer {
  public:
    ImageWidget(TImage& image, FormPeer& parent, int displayBitsPerPixel);

    void BoundsChanged() override;
    void Invalidate() override;
    void draw() override;

  private:
    TImage& image_;
    PicturePainter painter_;
};

}  // namespace fltk_backend
