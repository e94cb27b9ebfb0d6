#pragma once
// Texts between UTF-8 (stored layouts, X11 toolkits, terminals) and Windows-1251, the code
// page every text of the system is in. A table of the code page, so that it builds and
// converts alike on every platform.

#include <string>
#include <string_view>

// UTF-8 to Windows-1251. A character the code page cannot hold becomes one '?', as a
// single-byte edit control delivers it; so does each malformed or truncated UTF-8
// sequence (a lead byte with the continuation bytes that follow it, or a stray byte).
std::string Utf8ToAnsi(std::string_view utf8);

// Windows-1251 to UTF-8. Every byte has a meaning; the one unassigned code (0x98)
// becomes U+FFFD, the replacement character.
std::string AnsiToUtf8(std::string_view ansi);
