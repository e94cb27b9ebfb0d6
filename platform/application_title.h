#pragma once
// The application title, derived once at start-up from the executable's path.

#include <string>
#include <string_view>

// The file name after the last path separator ('/' or '\\'), cut at its first full stop,
// with every character after the first in lower case: "/usr/bin/KELMARUS.bin" gives
// "Kelmarus". The path and the title are UTF-8; lower case is taken per character, and a
// byte that is not valid UTF-8 is kept as it is.
std::string TitleFromExePath(std::string_view pathUtf8);
