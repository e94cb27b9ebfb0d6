#pragma once
// The classic push button's face, for the glyph button and wherever the toolkit has no
// push button of the system's: on the button face colour a raised edge, flat while
// pressed; a dark frame around it while focused or pressed, or always on a dialog's
// default button; the glyph and the caption where glyph_layout puts them, clipped inside
// the edge, the glyph's transparent pixels leaving the face; the dotted focus rectangle 4
// pixels inside while focused.

#include <string_view>

#include "geometry.h"

class TBitBtn;
class TButton;
class TCanvas;
struct TFont;

struct ButtonState {
    bool pressed = false, focused = false;
    // A dialog's default button (a message box's OK) keeps its dark frame while its window
    // is not active.
    bool isDefault = false;
};

// The caption alone, centred.
void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TButton& button,
                     ButtonState state);
// The same for a button that is not a control of a form (the error box's OK): its caption
// (Windows-1251) in its font.
void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TFont& font,
                     std::string_view caption, ButtonState state);
// The glyph and caption centred as one block, the button's spacing between them.
void PaintButtonFace(TCanvas& canvas, const TRect& bounds, const TBitBtn& button,
                     ButtonState state);
