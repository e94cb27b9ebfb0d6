#pragma once
// Fonts, colours and brushes of the model as GDI objects, made once and kept for the
// program's life (a handful of fonts and colours).

#include <windows.h>

#include <string_view>

#include "colors.h"
#include "font.h"
#include "geometry.h"

namespace win32_backend {

// System colours as the running system sets them.
COLORREF ToColorRef(TColor color);
HBRUSH BrushFor(TColor color);
// The font's face where the system has it, else the font mapper's nearest one.
HFONT FontFor(const TFont& font);
// The size of one line of Windows-1251 text in the font; its height is the line height.
TSize MeasureText(HDC dc, const TFont& font, std::string_view text);

}  // namespace win32_backend
