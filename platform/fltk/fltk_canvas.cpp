#include "fltk/fltk_canvas.h"

#include <FL/fl_draw.H>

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

// Red, green and blue bytes for fl_draw_image on a colour display.
class RgbBitmap : public FltkBitmap {
  public:
    explicit RgbBitmap(const TBitmap& bitmap) : width_(bitmap.Width()), height_(bitmap.Height()) {
        pixels_.reserve(static_cast<std::size_t>(width_) * height_ * 3);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const auto pixel = bitmap.Pixel(x, y);
                pixels_.insert(pixels_.end(), {pixel.r, pixel.g, pixel.b});
            }
    }
    void Draw(int x, int y) const override {
        if (!pixels_.empty()) fl_draw_image(pixels_.data(), x, y, width_, height_, 3);
    }

  private:
    int width_, height_;
    std::vector<unsigned char> pixels_;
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

void FltkCanvas::RaisedEdge(const TRect& r, int lineWidth) {
    DrawRaisedEdge(r.left, r.top, r.width, r.height, lineWidth);
}

void FltkCanvas::FocusRect(const TRect& r, int lineWidth) {
    DrawFocusRect(r.left, r.top, r.width, r.height, lineWidth);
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
