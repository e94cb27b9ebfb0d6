#pragma once
// The model's canvas (canvas.h) on FLTK's current drawable, in window coordinates: the
// classic frames of bevel.h, colours through the static palette on an indexed display,
// text in the faces of fonts.h. Made inside a widget's draw().

#include "canvas.h"

namespace fltk_backend {

class FltkCanvas : public TCanvas {
  public:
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
};

}  // namespace fltk_backend
