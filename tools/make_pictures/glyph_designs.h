// The hand-drawn glyphs of the "Clear" and "Close" buttons and the program icon.
// A glyph's bottom-left pixel is its transparent colour when the button draws it.
#pragma once

#include "pixel_art.h"

const PixelArt& ClearGlyphArt();  // 20 x 20 eraser on silver
const PixelArt& CloseGlyphArt();  // 20 x 20 red cross on white
// The icon at the sizes that systems show, drawn one by one: a red heart crossed by a
// yellow zig-zag rising from the lower left to the upper right; '.' is transparent.
const PixelArt& MainIcon16Art();
const PixelArt& MainIconArt();  // 32 x 32
const PixelArt& MainIcon48Art();
