#pragma once
// The command line of the program: --help, --version and --prognosis, answered in the
// terminal before anything of the window starts.

#include <optional>

// Answers the command line and returns the exit status, or nothing when it asks for the
// window (no arguments at all, or none but "--").
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Whether `argument` is one of the options AnswerCommandLine knows, as getopt reads it: a
// short option or a group of them (-p, -hV), or a long one, shortened or not, with or
// without "=VALUE" (--vers).
bool NamesAnOption(const char* argument);
