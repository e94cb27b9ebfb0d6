#pragma once
// A canvas that writes down what the model painted, one line a call, for tests of the
// painters without a display. Text measures 6 pixels a character and 13 high.

#include <string>
#include <vector>

#include "canvas.h"

struct RecordingCanvas : TCanvas {
    std::vector<std::string> calls;
    std::vector<std::exception_ptr> reported;
    int prepared = 0;   // bitmaps made by Prepare and still alive
    int mostAlive = 0;  // the most of them alive at once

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

    // The calls whose line begins so ("pixel", "text").
    std::vector<std::string> Calls(std::string_view kind) const;
};
