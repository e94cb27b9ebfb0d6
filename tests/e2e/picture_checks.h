#pragma once
// The background picture and the rows of the client area that show it alone, read by the
// shared suite's pixel tests and by the Linux program's own (without JPEG support, at 8
// bits).

#include <cstdlib>

#include "embedded_resources.h"
#include "jpeg_image.h"
#include "running_window.h"

// The background picture of the program's resources.
inline TJPEGImage& Background() {
    static TJPEGImage picture = [] {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(FindResource("background.jpg"));
        return jpeg;
    }();
    return picture;
}

// Rows of the client area that no control or label touches.
inline const Rect topStrip{0, 0, 636, 20}, bottomStrip{0, 142, 636, 18};

// Whether a pixel shown is the picture's, within `tolerance` in each channel.
inline bool ShowsPicture(Rgb shown, Rgb under, int tolerance) {
    return std::abs(shown.r - under.r) <= tolerance && std::abs(shown.g - under.g) <= tolerance &&
           std::abs(shown.b - under.b) <= tolerance;
}

// Pixels of `area` that are not the picture's, within `tolerance`.
inline int PictureMismatches(const Image& client, const TBitmap& picture, const Rect& area,
                             int tolerance = 0) {
    int mismatches = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            mismatches += !ShowsPicture(client.pixel(x, y), ToRgb(picture.Pixel(x, y)), tolerance);
    return mismatches;
}
