#pragma once
// What a single-line edit field takes of a pasted text: the text up to its first line
// break (CR, LF or CR LF), or up to a NUL, where the field's text ends anyway.

#include <string_view>

std::string_view PastedLine(std::string_view text);
