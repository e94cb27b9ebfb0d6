/*
 * Converts text both ways by handing it to the code page functions.
 */
#include "fltk/native_text.h"

#include "codepage.h"

namespace fltk_backend {

std::string ToNative(std::string_view ansi) {
    return AnsiToUtf8(ansi);
}

std::string FromNative(std::string_view utf8) {
    return Utf8ToAnsi(utf8);
}

}  // namespace fltk_backend
