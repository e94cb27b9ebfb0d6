#pragma once
// The prognosis of two dates given on the command line, without a window or a display.

#include <string_view>

// Reads the two dates in the locale's encoding, gives them to the engine as "Prognose"
// gives the fields' texts, and prints the line on standard output, or the error as the
// window reports it on standard error. Returns the exit status: 0, 1 for an engine
// error, 2 for an empty date (where "Prognose" does nothing).
int PrintPrognosis(std::string_view birth, std::string_view prognosis);
