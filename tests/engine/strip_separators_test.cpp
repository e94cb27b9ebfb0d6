#include <gtest/gtest.h>

#include "prognosis.h"

namespace {

struct StripCase {
    std::string text;
    std::string stripped;
};

void PrintTo(const StripCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class StripSeparatorsTest : public testing::TestWithParam<StripCase> {};

TEST_P(StripSeparatorsTest, RemovesSeparatorsEverywhereButTheLastPosition) {
    EXPECT_EQ(StripSeparators(GetParam().text), GetParam().stripped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StripSeparatorsTest,
    testing::Values(StripCase{"12.05.1980", "12051980"}, StripCase{"01 06 2006", "01062006"},
                    StripCase{"01.06.2006 ", "01062006 "},  // the trailing separator stays
                    StripCase{"01.06.2006.", "01062006."}, StripCase{"..", "."},
                    StripCase{". 5", "5"},
                    StripCase{" . . ", " "},  // nothing but separators: the last one stays
                    StripCase{"12/05/1980", "12/05/1980"},  // a slash is no separator
                    StripCase{"a.\xC0 \xFF", "a\xC0\xFF"},  // bytes above 0x7F are plain characters
                    StripCase{std::string("1\0.2", 4), std::string("1\0"
                                                                   "2",
                                                                   3)},
                    // A text too short for the scan comes back unchanged.
                    StripCase{"5", "5"}, StripCase{".", "."}, StripCase{"", ""}));

}  // namespace
