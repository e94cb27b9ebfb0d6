#pragma once
// Control fonts and colours as FLTK draws them, in the installed family that stands in for
// the requested one (x11/font_family.h).

#include <FL/Enumerations.H>

#include "colors.h"
#include "font.h"

namespace fltk_backend {

struct NativeFont {
    Fl_Font face;
    Fl_Fontsize size;  // character height in pixels
};

NativeFont ToNative(const TFont& font);
Fl_Color ToNative(TColor color);
// Makes the font current for measuring and drawing, in its colour.
void SelectFont(const TFont& font);

}  // namespace fltk_backend
