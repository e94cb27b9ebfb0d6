#pragma once
// Values of the class library's own types as a stored layout writes them.

#include "colors.h"
#include "layout_reader.h"

// A colour name ("clNavy") or a number 0x00BBGGRR.
TColor ReadColor(const LayoutProperty& property);
// A character set name ("DEFAULT_CHARSET", "RUSSIAN_CHARSET") or its number.
int ReadCharset(const LayoutProperty& property);
// One of the names in `names`, as its position.
int ReadEnum(const LayoutProperty& property, std::initializer_list<std::string_view> names);
