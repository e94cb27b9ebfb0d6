#include "fltk/bitbtn_widget.h"

#include <FL/fl_draw.H>

#include "fltk/fonts.h"
#include "fltk/native_text.h"
#include "fltk/static_palette.h"
#include "glyph_layout.h"

namespace fltk_backend {

namespace {

// One pixel at a time: a glyph is a few hundred pixels, and this leaves the face
// untouched wherever the glyph is transparent.
void DrawGlyph(const TBitmap& glyph, int left, int top) {
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x) {
            if (!glyph.Opaque(x, y)) continue;
            fl_color(DrawingColor(glyph.Pixel(x, y)));
            fl_point(left + x, top + y);
        }
}

}  // namespace

BitBtnWidget::BitBtnWidget(TBitBtn& button, FormPeer& parent)
    : ButtonWidget(button, parent), bitBtn_(button) {}

void BitBtnWidget::DrawContent(int shift) {
    SelectFont(bitBtn_.Font());
    const auto caption = ToNative(bitBtn_.Caption());
    const TSize text{static_cast<int>(fl_width(caption.c_str())), fl_height()};
    const auto& glyph = bitBtn_.Glyph();
    const auto layout = LayOutGlyphButton({w(), h()}, {glyph.Width(), glyph.Height()}, text,
                                          bitBtn_.Spacing(), shift != 0);
    DrawGlyph(glyph, x() + layout.glyph.x, y() + layout.glyph.y);
    SelectFont(bitBtn_.Font());
    fl_draw(caption.c_str(), x() + layout.caption.x,
            y() + layout.caption.y + fl_height() - fl_descent());
}

}  // namespace fltk_backend
