#pragma once
// The model's canvas (canvas.h) on a GDI device context: the system's own edge and focus
// rectangle, the fonts and brushes of gdi.h; a prepared picture is a device-independent
// bitmap, with a logical palette the form selects and realises on a palette display.

#include <windows.h>

#include "canvas.h"

namespace win32_backend {

class FormWindow;

class GdiCanvas : public TCanvas {
  public:
    // Paints into `dc` for a control of `form`, which realises a picture's palette and
    // reports what failed while painting.
    GdiCanvas(HDC dc, FormWindow& form) : dc_(dc), form_(form) {}

    void FillRect(const TRect& r, TColor color) override;
    void FrameRect(const TRect& r, TColor color) override;
    void RaisedEdge(const TRect& r, int lineWidth) override;
    void FocusRect(const TRect& r, int lineWidth) override;
    void SetPixel(TPoint at, TRGB color) override;
    void Text(TPoint at, const TFont& font, std::string_view text) override;
    TSize TextExtent(const TFont& font, std::string_view text) override;
    std::unique_ptr<PreparedBitmap> Prepare(const TBitmap& bitmap, bool withPalette) override;
    void Draw(const PreparedBitmap& bitmap, TPoint at) override;
    void PushClip(const TRect& r) override;
    void PopClip() override;
    void ReportAfterPainting(std::exception_ptr error) override;

  private:
    HDC dc_;
    FormWindow& form_;
};

}  // namespace win32_backend
