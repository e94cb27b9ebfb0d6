#pragma once
// Single UTF-8 characters as the system's own character tables see them, whatever the
// process's locale: the POSIX build asks the C.UTF-8 locale, the Windows build the
// system's invariant locale.

#include <cstddef>
#include <string>
#include <string_view>

// The length in bytes of the character `text` starts with; 0 when its first bytes are not
// a valid character (or `text` is empty).
std::size_t Utf8CharacterLength(std::string_view text);

// A valid character in lower case; the character itself when it has no lower case.
std::string Utf8LowerCase(std::string_view character);
