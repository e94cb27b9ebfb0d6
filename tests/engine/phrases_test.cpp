/*
 * Holds the phrase table to a second encoding of the same Russian texts, and the compile-time
 * literal converter to the same run-time encoder. Expected texts are written as UTF-8, viewed as
 * plain chars by AsChars and converted by Utf8ToAnsi before they are compared.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "codepage.h"
#include "cp1251_literal.h"
#include "prognosis.h"

namespace {

std::string_view AsChars(std::u8string_view utf8) {
    return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}

// The phrases' Windows-1251 bytes, checked against glibc's encoder, and their lengths.
TEST(PrognosisPhrasesTest, AreTheWindows1251BytesOfTheRussianPhrases) {
    const struct {
        std::u8string_view utf8;
        // Length after conversion, one byte per character with the leading space counted: 4 + 8 +
        // 7 + 7 = 26 for the first.
        std::size_t bytes;
    } phrases[] = {
        {u8" вас ожидает любовь (love)", 26},
        {u8" вас ожидает радость (joy)", 26},
        {u8" вас ожидает обман (deception)", 30},
        {u8" вас ожидает дорога (journey)", 29},
        {u8" вас ожидает неожиданность (unexpecting)", 40},
        {u8" вас ожидает известие (news)", 28},
        {u8" вас ожидает встреча (meeting)", 30},
        {u8" вас ожидает тоска (melancholy)", 31},
    };
    // The loop below runs to the size of PrognosisPhrases, so equal lengths keep its index inside
    // this array.
    static_assert(std::extent_v<decltype(phrases)> ==
                  std::tuple_size_v<decltype(PrognosisPhrases)>);
    for (std::size_t i = 0; i < PrognosisPhrases.size(); ++i) {
        EXPECT_EQ(PrognosisPhrases[i], Utf8ToAnsi(AsChars(phrases[i].utf8))) << i;
        EXPECT_EQ(PrognosisPhrases[i].size(), phrases[i].bytes) << i;
    }
}

TEST(Cp1251LiteralTest, ConvertsTheWholeCyrillicAlphabetLikeGlibc) {
    static constexpr char8_t kAlphabet[] =
        u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя 09 ()~";
    constexpr Cp1251Literal converted(kAlphabet);
    EXPECT_EQ(converted.View(), Utf8ToAnsi(AsChars(kAlphabet)));
}

}  // namespace
