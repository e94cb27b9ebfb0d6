#pragma once
// The desktop's scale beneath the layout. The stored layout, its positions and sizes and
// the rule that scales it by the measured text height are all in logical pixels; a desktop
// set to a larger scale maps one logical pixel to `s` device pixels. This is where every
// device size is decided: rectangles, fonts, lines, pixel art and the picture's decoding.
// A backend only learns `s` from its system (X11's Xft.dpi, a Win32 window's DPI) and
// makes windows, fonts and bitmaps at the sizes given here. At `s` = 1 every size is the
// logical one.

#include "font.h"
#include "geometry.h"

class DesktopScale {
  public:
    static constexpr int kDesignDpi = 96;

    DesktopScale() = default;  // 1
    // dpi / 96, exactly: the DPI Windows gives a window is a whole number.
    static DesktopScale FromDpi(int dpi);
    // dpi / 96 to the nearest 1/8, as X11's Xft.dpi is read; 1 where it says nothing usable
    // (not a number, not positive).
    static DesktopScale FromXftDpi(double dpi);
    // Both keep `s` from 1 to 4: the layout was designed for the coarsest screens, so it
    // never shrinks, and a value far above any desktop's would ask for windows larger
    // than any screen.
    static constexpr int kMaxDpi = 4 * kDesignDpi;

    // The DPI this scale stands for: 96 * s.
    int Dpi() const { return dpi_; }
    bool IsUnit() const { return dpi_ == kDesignDpi; }
    bool operator==(const DesktopScale&) const = default;

    // A logical length in device pixels, rounded half away from zero.
    int Length(int logical) const;
    TPoint Point(TPoint logical) const;
    TSize Size(TSize logical) const;
    // Edges scaled, width and height from the scaled edges, so that rectangles that touch
    // still touch.
    TRect Rect(const TRect& logical) const;

    // The font at the device's resolution: `s` times its height, so that text is drawn
    // there and never stretched.
    TFont Font(const TFont& logical) const;
    // A text height measured on the device in Font(logical), in logical pixels (nearest):
    // what the text-height rule compares with the design's. Divided by the scale the font
    // was made at, `s` as near as whole pixel heights come (12 for 11 at 1.125), so that
    // rounding the font's height does not count as a font that measures otherwise.
    int LogicalTextHeight(int device, const TFont& logical) const;
    // A text box measured on the device, in logical pixels, rounded up so that the
    // logical box holds the text.
    TSize LogicalExtent(TSize device) const;

    // The width of a one-pixel line, edge or focus rectangle: round(s), at least 1.
    int LineWidth() const;
    // Pixel art (glyphs, icons) stays crisp: each pixel becomes a block this wide, the
    // largest whole number not above `s`.
    int PixelBlock() const;
    // Where pixel art that stands at `logical` is drawn, PixelBlock() device pixels to
    // each of its pixels: centred in the logical rectangle's device one.
    TRect PixelArtRect(const TRect& logical) const;

    // How a JPEG picture of `size` pixels is decoded for this scale: libjpeg's scale
    // M/8 (M from 1 to 16), the next at or above `s`, and the device size it is brought
    // to; where the decoded size differs, it is resampled smoothly.
    struct JpegDecoding {
        int eighths = 8;
        TSize size;
        bool operator==(const JpegDecoding&) const = default;
    };
    JpegDecoding JpegDecodingFor(TSize size) const;

  private:
    explicit DesktopScale(int dpi) : dpi_(dpi) {}
    int dpi_ = kDesignDpi;
};
