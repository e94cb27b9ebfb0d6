#include "fltk/fltk_canvas.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <vector>

#include "bitmap.h"
#include "fltk/bevel.h"
#include "fltk/fonts.h"
#include "fltk/guard.h"
#include "fltk/native_text.h"
#include "fltk/static_palette.h"
#include "fltk/x11/palette_image.h"

namespace fltk_backend {

namespace {

// A prepared bitmap puts itself into FLTK's current drawable.
class FltkBitmap : public PreparedBitmap {
  public:
    virtual void Draw(int x, int y) const = 0;
};

// Red, green and blue bytes for fl_draw_image on a colour display: a true-colour
// bitmap's own pixels, which are in that form already (its graphic keeps it as long as the
// painter that prepared it does), an indexed one's converted. FLTK turns what it puts into
// the display's pixels in a buffer of that size, so the picture goes in bands of rows.
class RgbBitmap : public FltkBitmap {
  public:
    explicit RgbBitmap(const TBitmap& bitmap) : bitmap_(bitmap) {
        if (!bitmap.Indexed()) return;
        converted_.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) converted_.push_back(bitmap.Pixel(x, y));
    }
    void Draw(int x, int y) const override {
        static_assert(sizeof(TRGB) == 3, "fl_draw_image reads three bytes a pixel");
        const auto& pixels = bitmap_.Indexed() ? converted_ : bitmap_.Pixels();
        const int width = bitmap_.Width(), height = bitmap_.Height();
        if (pixels.empty() || pixels.size() != static_cast<std::size_t>(width) * height) return;
        const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
        for (int row = 0; row < height; row += kBandRows)
            fl_draw_image(bytes + static_cast<std::size_t>(row) * width * 3, x, y + row, width,
                          std::min(kBandRows, height - row), 3);
    }

  private:
    static constexpr int kBandRows = 16;
    const TBitmap& bitmap_;
    std::vector<TRGB> converted_;
};

// The indices with the bitmap's own colours allocated, on a display of 8 bits or fewer.
class IndexedBitmap : public FltkBitmap {
  public:
    explicit IndexedBitmap(const TBitmap& bitmap) : image_(bitmap) {}
    void Draw(int x, int y) const override { image_.Draw(x, y); }

  private:
    PaletteImage image_;
};

}  // namespace

void FltkCanvas::FillRect(const TRect& r, TColor color) {
    fl_color(ToNative(color));
    fl_rectf(r.left, r.top, r.width, r.height);
}

void FltkCanvas::FrameRect(const TRect& r, TColor color) {
    DrawFrame(r.left, r.top, r.width, r.height, color, color);
}

void FltkCanvas::RaisedEdge(const TRect& r) {
    DrawRaisedEdge(r.left, r.top, r.width, r.height);
}

void FltkCanvas::FocusRect(const TRect& r) {
    DrawFocusRect(r.left, r.top, r.width, r.height);
}

void FltkCanvas::SetPixel(TPoint at, TRGB color) {
    fl_color(DrawingColor(color));
    fl_point(at.x, at.y);
}

void FltkCanvas::Text(TPoint at, const TFont& font, std::string_view text) {
    SelectFont(font);
    fl_draw(ToNative(text).c_str(), at.x, at.y + fl_height() - fl_descent());
}

TSize FltkCanvas::TextExtent(const TFont& font, std::string_view text) {
    SelectFont(font);
    return {static_cast<int>(fl_width(ToNative(text).c_str())), fl_height()};
}

std::unique_ptr<PreparedBitmap> FltkCanvas::Prepare(const TBitmap& bitmap, bool withPalette) {
    if (withPalette) return std::make_unique<IndexedBitmap>(bitmap);
    return std::make_unique<RgbBitmap>(bitmap);
}

void FltkCanvas::Draw(const PreparedBitmap& bitmap, TPoint at) {
    static_cast<const FltkBitmap&>(bitmap).Draw(at.x, at.y);
}

void FltkCanvas::PushClip(const TRect& r) {
    fl_push_clip(r.left, r.top, r.width, r.height);
}

void FltkCanvas::PopClip() {
    fl_pop_clip();
}

void FltkCanvas::ReportAfterPainting(std::exception_ptr error) {
    ReportAfterDrawing(std::move(error));
}

}  // namespace fltk_backend
