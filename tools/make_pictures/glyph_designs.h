// The hand-drawn glyphs of the "Clear" and "Close" buttons and the program icon.
// A glyph's bottom-left pixel is its transparent colour when the button draws it.
#pragma once

#include "pixel_art.h"

const PixelArt& ClearGlyphArt();  // 20 x 20 eraser on silver
const PixelArt& CloseGlyphArt();  // 20 x 20 red cross on white
const PixelArt& MainIconArt();    // 32 x 32 heart; '.' is transparent
