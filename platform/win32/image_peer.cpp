/*
 * Joins an image control to its form: it registers for painting while it lives, and asks for a
 * repaint when the picture or its place changes.
 */
#include "win32/image_peer.h"

#include "win32/gdi_canvas.h"

namespace win32_backend {

ImagePeer::ImagePeer(TImage& image, FormWindow& form, int displayBitsPerPixel)
    : image_(image), form_(form), shown_(image.DeviceRect()), painter_(image, displayBitsPerPixel) {
    form_.AddGraphic(*this);
    Invalidate();
}

ImagePeer::~ImagePeer() {
    form_.RemoveGraphic(*this);
}

void ImagePeer::BoundsChanged() {
    // The old area is invalidated too, or the picture would stay visible where it was.
    form_.InvalidateArea(shown_);
    shown_ = image_.DeviceRect();
    form_.InvalidateArea(shown_);
}

void ImagePeer::Invalidate() {
    painter_.Invalidate();
    form_.InvalidateArea(image_.DeviceRect());
}

void ImagePeer::Paint(HDC dc) {
    GdiCanvas canvas(dc, form_);
    painter_.Paint(canvas);
}

}  // namespace win32_backend
