/*
 * Paints a push button from the back to the front: face colour, frame and edge, glyph and caption,
 * then the focus rectangle. The PaintButtonFace overloads only gather font, caption and glyph; the
 * drawing itself happens in PaintFace.
 */
#include "button_face.h"

#include "bitbtn.h"
#include "canvas.h"
#include "glyph_layout.h"

namespace {

TRect Inset(const TRect& r, int by) {
    // The size shrinks by twice the inset, once for each side: 100 x 30 inset by 2 is 96 x 26.
    return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

// One pixel at a time: a glyph is a few hundred pixels, and this leaves the face untouched
// wherever the glyph is transparent.
void PaintGlyph(TCanvas& canvas, const TBitmap& glyph, TPoint at) {
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x)
            if (glyph.Opaque(x, y)) canvas.SetPixel({at.x + x, at.y + y}, glyph.Pixel(x, y));
}

void PaintFace(TCanvas& canvas, const TRect& bounds, const TFont& font, std::string_view caption,
               const TBitmap& glyph, int spacing, ButtonState state) {
    canvas.FillRect(bounds, clBtnFace);
    TRect edge = bounds;
    if (state.focused || state.pressed || state.isDefault) {
        canvas.FrameRect(edge, cl3DDkShadow);
        // The edge moves in by one pixel so that it does not paint over the dark frame.
        edge = Inset(edge, 1);
    }
    if (state.pressed)
        canvas.FrameRect(edge, clBtnShadow);
    else
        canvas.RaisedEdge(edge);
    {
        // The clip lasts until the closing brace, so it is gone before the focus rectangle is
        // drawn.
        const CanvasClip clip(canvas, Inset(bounds, 2));
        const auto text = canvas.TextExtent(font, caption);
        const auto layout =
            LayOutGlyphButton({bounds.width, bounds.height}, {glyph.Width(), glyph.Height()}, text,
                              spacing, state.pressed);
        PaintGlyph(canvas, glyph, {bounds.left + layout.glyph.x, bounds.top + layout.glyph.y});
        canvas.Text({bounds.left + layout.caption.x, bounds.top + layout.caption.y}, font, caption);
    }
    if (state.focused) canvas.FocusRect(Inset(bounds, 4));
}

}  // namespace

void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TButton& button,
                     ButtonState state) {
    PaintButtonFace(canvas, bounds, button.Font(), button.Caption(), state);
}

void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TFont& font,
                     std::string_view caption, ButtonState state) {
    // At 0 x 0 it gives PaintGlyph nothing to loop over, and one shared instance serves all calls.
    static const TBitmap none;
    PaintFace(canvas, bounds, font, caption, none, 0, state);
}

void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TBitBtn& button,
                     ButtonState state) {
    PaintFace(canvas, bounds, button.Font(), button.Caption(), button.Glyph(), button.Spacing(),
              state);
}
