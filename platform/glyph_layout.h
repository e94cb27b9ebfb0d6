#pragma once
// Where a glyph button puts its glyph and caption: glyph, gap and caption form one block
// centred horizontally in the face; glyph and caption are each centred vertically; a
// pressed button moves both one pixel right and down (one line width, on a scaled desktop).

#include "geometry.h"

struct GlyphButtonLayout {
    TPoint glyph;    // top-left of the glyph, relative to the button
    TPoint caption;  // top-left of the caption's text box
    bool operator==(const GlyphButtonLayout&) const = default;
};

// An empty glyph (width 0) leaves no gap: the caption alone is centred.
GlyphButtonLayout LayOutGlyphButton(TSize button, TSize glyph, TSize caption, int spacing,
                                    bool pressed, int pressedShift = 1);
