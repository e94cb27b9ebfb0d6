/*
 * Checks the line made from a prognosis date and a number. One suite takes the number from
 * PrognosisNumber, as a caller with two dates would; the other passes each number directly, so
 * that a wrong phrase cannot come from the arithmetic. Expected lines are kept in UTF-8 and
 * converted by Utf8ToAnsi, since the engine works on single-byte text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "codepage.h"
#include "prognosis.h"

namespace {

struct LineCase {
    std::string birth;
    std::string prognosis;  // both as typed, UTF-8 here for reading
    std::string line;       // the line shown, UTF-8 here for reading
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.birth << " and " << c.prognosis;
}

class PrognosisLineTest : public testing::TestWithParam<LineCase> {};

// The line as the "Prognose" action composes it: the number of both dates, then the line.
TEST_P(PrognosisLineTest, RewritesTheDateAndAppendsThePhraseOfTheNumber) {
    // Conversion has to come before the engine call: the full stops are placed by byte, and a
    // Cyrillic letter takes two bytes in UTF-8 but one in Windows-1251.
    const std::string birth = Utf8ToAnsi(GetParam().birth);
    const std::string prognosis = Utf8ToAnsi(GetParam().prognosis);
    EXPECT_EQ(PrognosisText(prognosis, PrognosisNumber(birth, prognosis)),
              Utf8ToAnsi(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PrognosisLineTest,
    testing::Values(
        LineCase{"12.05.1980", "01.06.2006", "01.06.2006 вас ожидает тоска (melancholy)"},
        LineCase{"12.05.1980", "01062006", "01.06.2006 вас ожидает тоска (melancholy)"},
        LineCase{"12.05.1980", "01 06 2006", "01.06.2006 вас ожидает тоска (melancholy)"},
        LineCase{"12.05.1980", "1.6.2006", "16.20.06 вас ожидает тоска (melancholy)"},
        // 1, 0, 3, 9, 8 and 6 unpaired: 27, number 3.
        LineCase{"15.03.1985", "0106", "01.06. вас ожидает дорога (journey)"},
        LineCase{"15/03/1985", "01/06/2006", "01./0.6/2006 вас ожидает тоска (melancholy)"},
        LineCase{"12.05.1980", "ab.cd.abcd", "ab.cd.abcd вас ожидает любовь (love)"},
        LineCase{"12.05.1980", "ДД.ММ.ГГГГ", "ДД.ММ.ГГГГ вас ожидает любовь (love)"},
        // Dates that strip to fewer than four characters get no phrase.
        LineCase{"15.03.1985", "123", "12.3"}, LineCase{"15.03.1985", "1.2.3", "12.3"},
        LineCase{"15.03.1985", "12", "12."}, LineCase{"15.03.1985", ".5", "5"},
        LineCase{"15.03.1985", "5", "5"}));

struct PhraseCase {
    int number;
    std::string phrase;  // UTF-8 here for reading
};

void PrintTo(const PhraseCase& c, std::ostream* out) {
    *out << c.number;
}

class PrognosisPhraseTest : public testing::TestWithParam<PhraseCase> {};

// The date strips to 24122024 and is rebuilt as it was typed, so only the phrase varies between
// rows.
TEST_P(PrognosisPhraseTest, EachNumberSelectsItsPhrase) {
    EXPECT_EQ(PrognosisText("24.12.2024", GetParam().number),
              "24.12.2024" + Utf8ToAnsi(GetParam().phrase));
}

INSTANTIATE_TEST_SUITE_P(Numbers, PrognosisPhraseTest,
                         testing::Values(PhraseCase{0, " вас ожидает любовь (love)"},
                                         PhraseCase{1, " вас ожидает радость (joy)"},
                                         PhraseCase{2, " вас ожидает обман (deception)"},
                                         PhraseCase{3, " вас ожидает дорога (journey)"},
                                         PhraseCase{4, " вас ожидает неожиданность (unexpecting)"},
                                         PhraseCase{5, " вас ожидает известие (news)"},
                                         PhraseCase{6, " вас ожидает встреча (meeting)"},
                                         PhraseCase{7, " вас ожидает тоска (melancholy)"}));

// A lone separator survives because stripping needs at least two characters, and the pattern stops
// at the missing second one, before any full stop or phrase.
TEST(PrognosisTextTest, ShortTextsAreReturnedAsTheyStand) {
    for (const std::string text : {"", ".", " ", "7", "\xFF"})
        EXPECT_EQ(PrognosisText(text, 0), text) << '"' << text << '"';
}

// -1 and 8 lie just outside the valid range of 0 to 7.
TEST(PrognosisTextTest, NumberOutsideTheEightPhrasesIsRejected) {
    for (const int number : {-1, 8, 1000})
        EXPECT_THROW(PrognosisText("01.06.2006", number), std::out_of_range) << number;
}

}  // namespace
