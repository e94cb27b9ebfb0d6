#pragma once
// Where Ctrl+Backspace deletes back to in an edit field: over the blanks before the caret,
// then over the word before them, words being parted by blanks as the system's edit
// control parts them.

#include <string_view>

// The start of the word before the end of `text` (the text up to the caret).
int PreviousWordStart(std::string_view text);
