#include "complaint.h"

#include <cstdio>
#include <string>

void Complain(std::string_view message) {
    std::string line = std::string(kProgramName) + ": ";
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        // C0 controls and DEL: in every encoding a terminal here reads (ASCII, UTF-8, the
        // 8-bit code pages) these bytes are never part of another character.
        if (byte >= 0x20 && byte != 0x7F) {
            line += c;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\%03o", byte);
        line += escape;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
