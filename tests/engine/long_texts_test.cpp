// Texts of a megabyte, as a paste can deliver them: the same answers as their short forms.

#include <gtest/gtest.h>

#include "exceptions.h"
#include "prognosis.h"

namespace {

std::string Repeated(std::string_view unit, std::size_t times) {
    std::string text;
    text.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

TEST(LongTextsTest, RepeatingADateAnOddNumberOfTimesKeepsItsNumber) {
    // 12.05.1980 with 01.06.2006 gives 7; repeated an even number of times the birth
    // date cancels itself and 01062006 alone leaves 1 and 2.
    const struct {
        std::size_t times;
        int number;
    } cases[] = {{100001, 7}, {100000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(PrognosisNumber(Repeated("12.05.1980", c.times), "01.06.2006"), c.number)
            << c.times;
}

TEST(LongTextsTest, ErrorNamesTheUnpairedCharacterFarIntoTheText) {
    // 500001 b and, with the prognosis, 500002 a: the b is unpaired.
    try {
        PrognosisNumber(Repeated("a\xE9"
                                 "b\xE9",
                                 500001),
                        "a1");
        ADD_FAILURE() << "expected an error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'b' is not a valid integer value");
    }
}

TEST(LongTextsTest, LineCarriesTheWholeStrippedDate) {
    const std::string prognosis = "01.06." + Repeated("2006. ", 200000) + "7";
    EXPECT_EQ(PrognosisText(prognosis, 3),
              "01.06." + Repeated("2006", 200000) + "7" + std::string(PrognosisPhrases[3]));
}

}  // namespace
