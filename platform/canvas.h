#pragma once
// What the model paints with: the few drawing operations that labels, pictures and the
// classic button face need, each backend implementing them once in its toolkit's calls
// (fltk/fltk_canvas, win32/gdi_canvas). Coordinates are those of the surface the backend
// hands over (the form's client area, or a windowed control's own); texts are
// Windows-1251.

#include <exception>
#include <memory>
#include <string_view>

#include "colors.h"
#include "font.h"
#include "geometry.h"
#include "rgb.h"

class TBitmap;

// A bitmap converted to the toolkit's own form once, to be put many times by the canvas
// that made it; it holds the toolkit's resources (colour cells, a palette) while it lives.
// Where the bitmap's pixels are in that form already it reads them rather than keep a
// copy, so the bitmap it was made from must outlive it (a graphic keeps the bitmaps it
// decodes for its life).
class PreparedBitmap {
  public:
    virtual ~PreparedBitmap() = default;
};

class TCanvas {
  public:
    virtual ~TCanvas() = default;

    virtual void FillRect(const TRect& r, TColor color) = 0;
    // A one-pixel outline just inside the rectangle.
    virtual void FrameRect(const TRect& r, TColor color) = 0;
    // The two-pixel raised edge of a push button, just inside the rectangle.
    virtual void RaisedEdge(const TRect& r) = 0;
    // The dotted rectangle that marks the focus.
    virtual void FocusRect(const TRect& r) = 0;
    virtual void SetPixel(TPoint at, TRGB color) = 0;

    // One line in the font and its colour, its text box's top-left corner at `at`, on no
    // background of its own.
    virtual void Text(TPoint at, const TFont& font, std::string_view text) = 0;
    // The size of one line's text box in the font; its height is the line height.
    virtual TSize TextExtent(const TFont& font, std::string_view text) = 0;

    // The bitmap in the toolkit's form: with its own palette where `withPalette` (an
    // indexed bitmap on a palette display), as colours otherwise.
    virtual std::unique_ptr<PreparedBitmap> Prepare(const TBitmap& bitmap, bool withPalette) = 0;
    // A bitmap this canvas prepared, at its own size from its top-left corner.
    virtual void Draw(const PreparedBitmap& bitmap, TPoint at) = 0;

    // Painting goes on only inside the rectangle (and the clip before it) until PopClip.
    virtual void PushClip(const TRect& r) = 0;
    virtual void PopClip() = 0;

    // Model code that failed while painting: reported once painting is over, as a box
    // opened now would paint over a half-painted window.
    virtual void ReportAfterPainting(std::exception_ptr error) = 0;
};

// Clips the canvas to a rectangle for as long as it lives.
class CanvasClip {
  public:
    CanvasClip(TCanvas& canvas, const TRect& r) : canvas_(canvas) { canvas_.PushClip(r); }
    ~CanvasClip() { canvas_.PopClip(); }
    CanvasClip(const CanvasClip&) = delete;
    CanvasClip& operator=(const CanvasClip&) = delete;

  private:
    TCanvas& canvas_;
};
