#pragma once
// The 3-D frames of the classic Windows look, drawn one pixel line at a time; on a scaled
// desktop each line is as wide as the model's line width (desktop_scale.h) says.

#include <FL/Enumerations.H>

#include "colors.h"

namespace fltk_backend {

void DrawFrame(int x, int y, int w, int h, TColor topLeft, TColor bottomRight);
// The sunken edge of an edit field: two lines, each `lineWidth` pixels.
void DrawSunkenEdge(int x, int y, int w, int h, int lineWidth);
// The raised edge of a push button: two lines, each `lineWidth` pixels.
void DrawRaisedEdge(int x, int y, int w, int h, int lineWidth);
// A rectangle of alternate pixels, as the focus is marked: squares of `lineWidth` pixels.
void DrawFocusRect(int x, int y, int w, int h, int lineWidth);

// FLTK box types of the two edges, filled with the widget's colour: FLTK draws a widget's
// box itself, an edit field's when it erases an empty field that lost the focus, a popup
// menu's around its items. One box type for each line width from 1 to kMaxBoxLineWidth.
inline constexpr int kMaxBoxLineWidth = 4;
Fl_Boxtype SunkenBox(int lineWidth);
Fl_Boxtype RaisedBox(int lineWidth);

}  // namespace fltk_backend
