#pragma once
// What the program says on standard error when it answers in the terminal.

#include <cstdio>
#include <string_view>

// The name the program gives itself there, whatever path it was started by.
inline constexpr char kProgramName[] = "kelmarus";

// One line on standard error: "kelmarus: MESSAGE".
inline void Complain(std::string_view message) {
    std::fprintf(stderr, "%s: %.*s\n", kProgramName, static_cast<int>(message.size()),
                 message.data());
}
