/*
 * Scans backwards from the caret, blanks first: "ab cd  " gives 3, an empty text 0.
 */
#include "edit_words.h"

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

int PreviousWordStart(std::string_view text) {
    std::size_t at = text.size();
    while (at > 0 && Blank(text[at - 1])) --at;
    while (at > 0 && !Blank(text[at - 1])) --at;
    return static_cast<int>(at);
}
