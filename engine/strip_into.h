#pragma once
// StripSeparators writing into a buffer of the caller's, so that the prognosis line can be
// built without a second copy of a long date.

#include <string_view>

// Writes the stripped `text` to `out`, which has room for text.size() bytes; returns the
// end of what was written.
char* StripSeparatorsInto(std::string_view text, char* out);
