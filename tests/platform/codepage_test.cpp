/*
 * Checks Utf8ToAnsi and AnsiToUtf8 against tables of texts, against each byte value and against
 * long texts built in loops. The tables share one row type: the texts in kBothWays are converted
 * in both directions, those in kLossy only from UTF-8, because a '?' no longer tells which
 * character it replaced. Both functions are called afresh for each text and the tests share no
 * state, so they can run in any order.
 */
#include "codepage.h"

#include <gtest/gtest.h>

namespace {

// The texts are std::string so that a row can hold a NUL: the embedded one is built with its
// length, 3, where a plain literal would end at "a". The name only labels a failure.
struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
};

// Texts that go both ways unchanged.
const Case kBothWays[] = {
    {"empty", "", ""},
    {"ascii", "12.05.1980", "12.05.1980"},
    {"cyrillic", "КЕЛМАРУС тоска", "\xCA\xC5\xCB\xCC\xC0\xD0\xD3\xD1 \xF2\xEE\xF1\xEA\xE0"},
    {"yo", "Ёё", "\xA8\xB8"},
    {"numero", "№5",
     "\xB9"
     "5"},
    {"euro and dashes", "€–—", "\x88\x96\x97"},
    {"embedded nul", std::string("a\0b", 3), std::string("a\0b", 3)},
};

TEST(CodePage, ConvertsBothWays) {
    for (const Case& c : kBothWays) {
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.name;
        EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.name;
    }
}

// UTF-8 the code page cannot hold, or that is not UTF-8 at all: one '?' per character.
const Case kLossy[] = {
    {"emoji",
     "a\xF0\x9F\x98\x80"
     "b",
     "a?b"},
    {"two emoji", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "??"},
    {"cjk letter",
     "\xE4\xB8\xAD"
     "Я",
     "?\xDF"},
    {"replacement character", "\xEF\xBF\xBD", "?"},
    {"stray continuation byte",
     "1\x80"
     "2",
     "1?2"},
    {"invalid lead byte", "\xFF\xFE", "??"},
    {"overlong encoding", "\xC0\xAF", "??"},
    {"lead byte cut by next character",
     "\xD0"
     "A",
     "?A"},
    {"truncated two-byte at end", "Я\xD0", "\xDF?"},
    {"truncated four-byte at end", "x\xF0\x9F\x98", "x?"},
    // Sequences that only look like UTF-8.
    {"surrogate",
     "a\xED\xA0\x80"
     "b",
     "a?b"},
    {"past U+10FFFF",
     "\xF4\x90\x80\x80"
     "b",
     "?b"},
    {"overlong three-byte", "\xE0\x80\xAF", "?"},
    {"overlong four-byte", "\xF0\x80\x80\xAF", "?"},
    {"three-byte cut by a letter",
     "\xE2\x82"
     "\xD0\xB6",
     "?\xE6"},
    {"lead byte of five", "\xF8\x88", "??"},
};

TEST(CodePage, UnrepresentableAndInvalidUtf8BecomeOneQuestionMarkEach) {
    for (const Case& c : kLossy) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.name;
}

TEST(CodePage, EveryAssignedByteRoundTripsAndTheUnassignedOneIsReplaced) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string ansi(1, static_cast<char>(byte));
        const std::string utf8 = AnsiToUtf8(ansi);
        // 0x98 has no character in the code page. It becomes U+FFFD, which the code page cannot
        // hold either, so the way back ends at '?' and not at 0x98.
        if (byte == 0x98) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");
            EXPECT_EQ(Utf8ToAnsi(utf8), "?");
        } else {
            EXPECT_EQ(Utf8ToAnsi(utf8), ansi) << "byte " << byte;
        }
    }
}

TEST(CodePage, LongTextsConvertWhole) {
    std::string utf8, ansi, back;
    for (int i = 0; i < 1000; ++i) {
        // Each round adds six bytes of UTF-8, two for the letter and four for the emoji, which
        // shrink to two ANSI bytes. The way back yields the '?' and not the emoji, hence the
        // separate text in back.
        utf8 += "ж\xF0\x9F\x98\x80";
        ansi += "\xE6?";
        back += "ж?";
    }
    EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
    EXPECT_EQ(AnsiToUtf8(ansi), back);
}

TEST(CodePage, CharactersCutByThePiecesAfterARefusedOneArriveWhole) {
    // Long runs of two-byte letters after a refused character, at odd offsets, each
    // arriving whole.
    for (const std::string lead : {"", "a", "ab", "abc"}) {
        std::string utf8 = "\xF0\x9F\x98\x80" + lead, ansi = "?" + lead;
        for (int i = 0; i < 300; ++i) {
            utf8 += "ж№";
            ansi += "\xE6\xB9";
        }
        utf8 += "\xE2\x82";  // cut at the very end: refused
        ansi += "?";
        EXPECT_EQ(Utf8ToAnsi(utf8), ansi) << "lead '" << lead << "'";
    }
}

}  // namespace
