#pragma once
// How an image control paints: its picture at its own size from the control's top-left
// corner, clipped to the control, never stretched; nothing where there is no picture, so
// the window colour shows. The graphic's bitmap for the display's depth is converted for
// the toolkit once and kept until the control is invalidated; on a display of 8 bits or
// fewer an indexed bitmap keeps its own palette. A picture that cannot be decoded is
// reported once, after painting, and then left unpainted until invalidated. On a scaled
// desktop it covers the control's device rectangle: a JPEG picture decoded at the scale,
// other graphics as pixel art in whole blocks (desktop_scale.h).
// Each image control's peer owns one.

#include <memory>

#include "canvas.h"
#include "desktop_scale.h"

class TGraphic;
class TImage;

class PicturePainter {
  public:
    PicturePainter(TImage& image, int displayBitsPerPixel)
        : image_(image), depth_(displayBitsPerPixel) {}

    // Something drawn changed: the picture is converted again when next painted.
    void Invalidate();
    void Paint(TCanvas& canvas);

  private:
    void Prepare(TCanvas& canvas, TGraphic& graphic, const DesktopScale& scale);

    TImage& image_;
    int depth_;
    const TGraphic* prepared_ = nullptr;  // what bitmap_ was converted from, and at what scale
    DesktopScale preparedScale_;
    TPoint offset_;  // of bitmap_ from the control's corner
    bool failed_ = false;
    std::unique_ptr<PreparedBitmap> bitmap_;
};
