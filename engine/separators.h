#pragma once
// The characters that StripSeparators removes.

constexpr bool IsSeparator(char c) { return c == ' ' || c == '.'; }
