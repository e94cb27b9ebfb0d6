#include "button_face.h"

#include "bitbtn.h"
#include "canvas.h"
#include "glyph_layout.h"

namespace {

TRect Inset(const TRect& r, int by) {
    return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

// A one-pixel frame `width` pixels wide: that many one-pixel frames, each inside the last.
void Frame(TCanvas& canvas, const TRect& r, TColor color, int width) {
    for (int i = 0; i < width; ++i) canvas.FrameRect(Inset(r, i), color);
}

// One pixel at a time, each a block of `block` pixels: a glyph is a few hundred pixels, and
// this leaves the face untouched wherever the glyph is transparent.
void PaintGlyph(TCanvas& canvas, const TBitmap& glyph, TPoint at, int block) {
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x) {
            if (!glyph.Opaque(x, y)) continue;
            const auto colour = glyph.Pixel(x, y);
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    canvas.SetPixel({at.x + x * block + dx, at.y + y * block + dy}, colour);
        }
}

// `bounds` is the button's device rectangle; every other size comes from the logical
// layout at the scale.
void PaintFace(TCanvas& canvas, const TRect& bounds, const TFont& logicalFont,
               std::string_view caption, const TBitmap& glyph, int spacing, ButtonState state,
               const DesktopScale& scale) {
    const int line = scale.LineWidth();
    canvas.FillRect(bounds, clBtnFace);
    TRect edge = bounds;
    if (state.focused || state.pressed || state.isDefault) {
        Frame(canvas, edge, cl3DDkShadow, line);
        edge = Inset(edge, line);
    }
    if (state.pressed)
        Frame(canvas, edge, clBtnShadow, line);
    else
        canvas.RaisedEdge(edge, line);
    {
        const CanvasClip clip(canvas, Inset(bounds, 2 * line));
        const auto font = scale.Font(logicalFont);
        const auto text = canvas.TextExtent(font, caption);
        // The glyph's cell is its logical size scaled; the art stands centred in it.
        const TRect logicalCell{0, 0, glyph.Width(), glyph.Height()};
        const auto cell = scale.Rect(logicalCell);
        const auto art = scale.PixelArtRect(logicalCell);
        const auto layout =
            LayOutGlyphButton({bounds.width, bounds.height}, {cell.width, cell.height}, text,
                              scale.Length(spacing), state.pressed, line);
        PaintGlyph(canvas, glyph,
                   {bounds.left + layout.glyph.x + art.left, bounds.top + layout.glyph.y + art.top},
                   scale.PixelBlock());
        canvas.Text({bounds.left + layout.caption.x, bounds.top + layout.caption.y}, font, caption);
    }
    if (state.focused) canvas.FocusRect(Inset(bounds, scale.Length(4)), line);
}

const TBitmap kNoGlyph;

}  // namespace

void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TButton& button,
                     ButtonState state) {
    PaintFace(canvas, bounds, button.Font(), button.Caption(), kNoGlyph, 0, state, button.Scale());
}

void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TFont& font,
                     std::string_view caption, ButtonState state, const DesktopScale& scale) {
    PaintFace(canvas, bounds, font, caption, kNoGlyph, 0, state, scale);
}

void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TBitBtn& button,
                     ButtonState state) {
    PaintFace(canvas, bounds, button.Font(), button.Caption(), button.Glyph(), button.Spacing(),
              state, button.Scale());
}
