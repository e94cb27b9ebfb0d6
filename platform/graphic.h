#pragma once
// A picture of some kind, read from the bytes of its file format: TBitmap, TIcon,
// TJPEGImage; TPicture holds one.

#include <span>

class TBitmap;
class DesktopScale;

class TGraphic {
  public:
    virtual ~TGraphic() = default;
    // Reads the bytes (copied; the span need not outlive the call). Throws EInvalidGraphic.
    virtual void LoadFromBytes(std::span<const unsigned char> bytes) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The pixels to show on a display of this many bits per pixel. Decoded on the first
    // call and cached; may throw EInvalidGraphic (EJPEG for a broken JPEG stream).
    virtual const TBitmap& Bitmap(int displayBitsPerPixel) = 0;
    // The pixels for a desktop at `scale` (desktop_scale.h): a graphic that can make them
    // at the scale's device size does so (a JPEG picture decodes there); the others give
    // their own pixels, which are then pixel art, enlarged in whole blocks where drawn.
    virtual const TBitmap& ScaledBitmap(int displayBitsPerPixel, const DesktopScale&) {
        return Bitmap(displayBitsPerPixel);
    }
};
