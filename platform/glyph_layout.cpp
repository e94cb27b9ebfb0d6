/*
 * Computes positions from sizes alone and draws nothing.
 */
#include "glyph_layout.h"

GlyphButtonLayout LayOutGlyphButton(TSize button, TSize glyph, TSize caption, int spacing,
                                    bool pressed, int pressedShift) {
    const int gap = glyph.width > 0 && caption.width > 0 ? spacing : 0;
    const int block = glyph.width + gap + caption.width;
    // With a face 75 wide, glyph 16, gap 4 and caption 30, block is 50, left 12 and the caption
    // starts at 32.
    const int left = (button.width - block) / 2;
    const int shift = pressed ? pressedShift : 0;
    return {{left + shift, (button.height - glyph.height) / 2 + shift},
            {left + glyph.width + gap + shift, (button.height - caption.height) / 2 + shift}};
}
