#pragma once
// A font as controls carry it. Height follows the Windows habit: a negative height is the
// character height in pixels, without the internal leading.

#include <string>
#include <string_view>

#include "colors.h"

struct LayoutProperty;

struct TFontStyles {
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool operator==(const TFontStyles&) const = default;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TFontStyles Style;
    TColor Color = clWindowText;
    int Charset = 1;  // DEFAULT_CHARSET
    bool operator==(const TFont&) const = default;

    // Reads one font field of a stored layout ("Name", "Height", "Style", "Color",
    // "Charset"); false for a field fonts do not have.
    bool ReadProperty(std::string_view field, const LayoutProperty& property);
};
