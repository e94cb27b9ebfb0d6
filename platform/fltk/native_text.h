#pragma once
// The one place where texts cross between the controls (Windows-1251) and FLTK (UTF-8).

#include <string>
#include <string_view>

namespace fltk_backend {

// A control's text as FLTK shows it.
std::string ToNative(std::string_view ansi);
// FLTK's text as a control holds it: a character Windows-1251 lacks arrives as '?'.
std::string FromNative(std::string_view utf8);

}  // namespace fltk_backend
