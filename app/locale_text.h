#pragma once
// Texts between the terminal, in the encoding of the locale that setlocale has set, and
// the system's Windows-1251.

#include <string>
#include <string_view>

// A text of the locale as a field keeps it when typed: a character that Windows-1251
// lacks, and each byte that is no character of the locale, becomes '?'.
std::string AnsiFromLocale(std::string_view text);

// A Windows-1251 text in the locale's encoding: each character the locale lacks
// becomes '?'.
std::string LocaleFromAnsi(std::string_view ansi);
