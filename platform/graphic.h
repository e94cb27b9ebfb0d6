#pragma once
// A picture of some kind, read from the bytes of its file format: TBitmap, TIcon,
// TJPEGImage; TPicture holds one.

#include <span>

class TBitmap;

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
};
