#pragma once
// An image control: its picture at its own size at the top-left corner, clipped to the
// control; nothing where there is no picture, so the window colour shows.

#include <FL/Fl_Widget.H>

#include <memory>
#include <vector>

#include "fltk/x11/palette_image.h"
#include "image.h"

namespace fltk_backend {

class ImageWidget : public Fl_Widget, public ControlPeer {
  public:
    ImageWidget(TImage& image, FormPeer& parent, int displayBitsPerPixel);

    void BoundsChanged() override;
    void Invalidate() override;
    void draw() override;

  private:
    void Prepare(TGraphic& graphic);

    TImage& image_;
    int depth_;
    bool failed_ = false;  // the picture could not be decoded; reported once
    TGraphic* prepared_ = nullptr;
    std::vector<unsigned char> rgb_;         // colour displays
    std::unique_ptr<PaletteImage> indexed_;  // displays of 8 bits per pixel or fewer
    int width_ = 0, height_ = 0;
};

}  // namespace fltk_backend
