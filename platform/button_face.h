#pragma once
// The classic push button's face, for the glyph button and wherever the toolkit has no
// push button of the system's: on the button face colour a raised edge, flat while
// pressed; a dark frame around it while focused or pressed; the glyph and the caption
// where glyph_layout puts them, clipped inside the edge, the glyph's transparent pixels
// leaving the face; the dotted focus rectangle 4 pixels inside while focused. On a scaled
// desktop `bounds` is the button's device rectangle; lines and edges are LineWidth() wide,
// the glyph pixel art in whole blocks, the caption in the font made at the device's pixels.

#include "geometry.h"

class TBitBtn;
class TButton;
class TCanvas;

struct ButtonState {
    bool pressed = false, focused = false;
};

// The caption alone, centred.
void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TButton& button,
                     ButtonState state);
// The glyph and caption centred as one block, the button's spacing between them.
void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TBitBtn& button,
                     ButtonState state);
