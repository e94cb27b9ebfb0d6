/*
 * Keeps one painter for the widget's whole life and lends it a fresh canvas at each draw.
 */
#include "fltk/image_widget.h"

#include "fltk/control_widget.h"
#include "fltk/fltk_canvas.h"

namespace fltk_backend {

ImageWidget::ImageWidget(TImage& image, FormPeer& parent, int displayBitsPerPixel)
    : Fl_Widget(0, 0, 0, 0), image_(image), painter_(image, displayBitsPerPixel) {
    box(FL_NO_BOX);
    AttachWidget(*this, image, parent);
}

void ImageWidget::BoundsChanged() {
    FollowBounds(*this, image_);
}

void ImageWidget::Invalidate() {
    // Comes before the repaint request, so that the next draw finds the painter already
    // invalidated.
    painter_.Invalidate();
    Repaint(*this, true);
}

void ImageWidget::draw() {
    FltkCanvas canvas;
    painter_.Paint(canvas);
}

}  // namespace fltk_backend
