#pragma once
// The one crossing between the controls' Windows-1251 texts and the system's UTF-16, done
// with code page 1251 whatever the system's own code page is.

#include <string>
#include <string_view>

namespace win32_backend {

std::wstring ToWide(std::string_view ansi);
// A character Windows-1251 lacks becomes '?', as a single-byte edit control delivers it.
std::string FromWide(std::wstring_view wide);
// UTF-16 to UTF-8, for paths.
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace win32_backend
