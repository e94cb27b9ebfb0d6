#pragma once
// The 3-D frames of the classic Windows look, drawn one pixel line at a time.

#include <FL/Enumerations.H>

#include "colors.h"

namespace fltk_backend {

void DrawFrame(int x, int y, int w, int h, TColor topLeft, TColor bottomRight);
// The sunken two-pixel edge of an edit field.
void DrawSunkenEdge(int x, int y, int w, int h);
// The raised two-pixel edge of a push button.
void DrawRaisedEdge(int x, int y, int w, int h);
// A rectangle of alternate pixels, as the focus is marked.
void DrawFocusRect(int x, int y, int w, int h);

// FLTK box types of the two edges, filled with the widget's colour: FLTK draws a widget's
// box itself, an edit field's when it erases an empty field that lost the focus, a popup
// menu's around its items.
Fl_Boxtype SunkenBox();
Fl_Boxtype RaisedBox();

}  // namespace fltk_backend
