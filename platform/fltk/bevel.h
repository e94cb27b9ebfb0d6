#pragma once
// The 3-D frames of the classic Windows look, drawn one pixel line at a time.

#include "colors.h"

namespace fltk_backend {

void DrawFrame(int x, int y, int w, int h, TColor topLeft, TColor bottomRight);
// The sunken two-pixel edge of an edit field.
void DrawSunkenEdge(int x, int y, int w, int h);
// The raised two-pixel edge of a push button.
void DrawRaisedEdge(int x, int y, int w, int h);
// A rectangle of alternate pixels, as the focus is marked.
void DrawFocusRect(int x, int y, int w, int h);

}  // namespace fltk_backend
