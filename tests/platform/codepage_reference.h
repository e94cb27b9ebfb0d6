#pragma once
// The code page table against a reference conversion of the platform, byte by byte.

#include <gtest/gtest.h>

#include <string>

#include "codepage.h"

// `referenceUtf8` gives a byte of Windows-1251 in UTF-8, or an empty text for a byte the
// code page does not assign. The table must give the same character both ways, and U+FFFD
// for an unassigned byte.
template <typename Reference>
void ExpectTableAgreesOnEveryByte(Reference referenceUtf8) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string expected = referenceUtf8(static_cast<unsigned char>(byte));
        const std::string ansi(1, static_cast<char>(byte));
        EXPECT_EQ(AnsiToUtf8(ansi), expected.empty() ? "\xEF\xBF\xBD" : expected)
            << "byte " << byte;
        if (!expected.empty()) {
            EXPECT_EQ(Utf8ToAnsi(expected), ansi) << "byte " << byte;
        }
    }
}
