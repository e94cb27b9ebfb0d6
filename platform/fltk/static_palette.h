#pragma once
// The colours FLTK draws the controls with. On a display of 8 bits per pixel or fewer the
// colour map holds the static colours (static_colors.h) beside the picture's, and a control
// draws every colour as the nearest static one, each kept in an FLTK colour index of its
// own: FLTK's colour cube would give a colour the cell of whichever colour near it came first.

#include <FL/Enumerations.H>

#include "rgb.h"

namespace fltk_backend {

// On an indexed display: gives the windows a colour map of their own that holds the static
// colours and leaves the other cells to the picture. Once, before any window is made.
void UseOwnColormap();

// The colour FLTK draws `rgb` with: itself, or on an indexed display the nearest static one.
Fl_Color DrawingColor(TRGB rgb);

}  // namespace fltk_backend
