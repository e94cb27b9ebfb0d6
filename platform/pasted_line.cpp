/*
 * Cuts a pasted text to one line, returned as a view into the caller's text.
 */
#include "pasted_line.h"

std::string_view PastedLine(std::string_view text) {
    using namespace std::string_view_literals;
    // The sv literal keeps the NUL in the set, where a plain C string would end.
    return text.substr(0, text.find_first_of("\r\n\0"sv));
}
