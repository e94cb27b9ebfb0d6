#pragma once
// What the program says on standard error when it answers in the terminal.

#include <string_view>

// The name the program gives itself there, whatever path it was started by.
inline constexpr char kProgramName[] = "kelmarus";

// One line on standard error: "kelmarus: MESSAGE". The message may quote an argument: its
// control characters are written as octal escapes ('\033'), so that none of them moves
// the cursor, starts a terminal sequence or breaks the line.
void Complain(std::string_view message);
