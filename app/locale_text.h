#pragma once
// Texts between the terminal, in the encoding of the locale that setlocale has set, and
// the system's Windows-1251. On Windows the command line arrives in UTF-16 and is read in
// UTF-8, and the terminal is the console's output code page.

#include <string>
#include <string_view>

// A text of the command line as a field keeps it when typed: a character that Windows-1251
// lacks, and each byte that is no character of the locale, becomes '?'.
std::string AnsiFromLocale(std::string_view text);

// A Windows-1251 text in the locale's encoding: each character the locale lacks
// becomes '?'.
std::string LocaleFromAnsi(std::string_view ansi);

// An argument of the command line in the terminal's encoding, as a complaint quotes it: as
// it stands on POSIX, where both are the locale's.
std::string LocaleFromArgument(std::string_view argument);
