/*
 * Runs PrognosisNumber over tables of text pairs, each of which expects either a number from 0 to
 * 7 or an error that names one character. Yields and Fails build the rows, and a single
 * parameterised test tells them apart by whether the number is set. The rows show that both texts
 * are joined, separators go except in the last place, equal characters cancel in pairs, and the
 * digits left over are summed and reduced by eights.
 */
#include <gtest/gtest.h>

#include <optional>

#include "exceptions.h"
#include "prognosis.h"

using namespace std::string_literals;

namespace {

struct NumberCase {
    std::string birth;
    std::string prognosis;
    std::optional<int> number;  // the result, or
    std::string message;        // the error's message when there is no result
};

NumberCase Yields(std::string birth, std::string prognosis, int number) {
    return {std::move(birth), std::move(prognosis), number, {}};
}

NumberCase Fails(std::string birth, std::string prognosis, std::string message) {
    return {std::move(birth), std::move(prognosis), std::nullopt, std::move(message)};
}

// googletest finds this overload by argument-dependent lookup. PrintToString escapes control
// bytes, so a failing row stays readable.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.birth) << " and " << testing::PrintToString(c.prognosis);
}

class PrognosisNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(PrognosisNumberTest, GivesTheNumberOrNamesTheUnpairedCharacter) {
    const NumberCase& c = GetParam();
    // Asks whether a number is present, not whether it is nonzero: 0 is a valid result.
    if (c.number) {
        EXPECT_EQ(PrognosisNumber(c.birth, c.prognosis), *c.number);
        return;
    }
    // Only EConvertError is caught; any other exception leaves the body and googletest reports it
    // as a failure.
    try {
        const int number = PrognosisNumber(c.birth, c.prognosis);
        ADD_FAILURE() << "expected an error, got " << number;
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), c.message);
    }
}

// Text order decides which character an error names: in x5y5 the fives cancel and x is reached
// before y. A full stop ending the birth date is inside the joined text and is stripped, while one
// ending the prognosis is last and stays to fail.
INSTANTIATE_TEST_SUITE_P(
    Dates, PrognosisNumberTest,
    testing::Values(
        // 1, 5, 8 and 9 stay unpaired: 23, less two eights.
        Yields("12.05.1980", "01.06.2006", 7), Yields("11.11.1111", "11.11.1111", 0),
        Yields("01234", "56789", 5),             // 45, the largest sum
        Yields("35", "00", 0),                   // sum 8
        Yields("17", "35", 0),                   // sum 16
        Yields("34", "77", 7),                   // sum 7
        Yields("12.05.1980.", "01.06.2006", 7),  // an inner full stop is stripped
        Yields("12/05/1980", "01/06/2006", 7),   // four slashes cancel
        Yields("abcd", "dcba", 0),
        Fails("12.05.1980", "01.06.2006.", "'.' is not a valid integer value"),
        Fails("12.05.1980", "01.06.2006 ", "' ' is not a valid integer value"),
        Fails("12/05.1980", "01.06.2006", "'/' is not a valid integer value"),
        Fails("x5", "y5", "'x' is not a valid integer value"),
        // The unpaired b is the third one, which stands after the a.
        Fails("b1b", "a01b.06.2006", "'a' is not a valid integer value"),
        Fails("..", "..", "'.' is not a valid integer value"),
        Fails("+1", "1", "'+' is not a valid integer value"),
        Fails("$", "X", "'$' is not a valid integer value")));

// Literals are split after a hex escape because the escape would otherwise take in the digits that
// follow. The s suffix keeps the zero byte, at which a plain literal would be cut when made into a
// string.
INSTANTIATE_TEST_SUITE_P(Bytes, PrognosisNumberTest,
                         testing::Values(Fails("\xC0"
                                               "1",
                                               "1", "'\xC0' is not a valid integer value"),
                                         Yields("\xFF\xFF"
                                                "5",
                                                "3", 0),  // bytes above 0x7F cancel like any other
                                         Yields("\xC0\xE9",
                                                "\xE9\xC0"
                                                "6",
                                                6),
                                         Fails("2\x01", "2", "'\x01' is not a valid integer value"),
                                         Fails("1\0"s, "1", "'\0' is not a valid integer value"s),
                                         Yields("\t4\t", "\x7F\x7F", 4)));

// With one text empty the other stands alone. Joined, ". ." and " 3" strip to 3, whereas ". ." and
// two spaces strip to the last space, which cannot be converted.
INSTANTIATE_TEST_SUITE_P(ShortTexts, PrognosisNumberTest,
                         testing::Values(Yields("", "5", 5), Yields("7", "", 7), Yields("", "", 0),
                                         Yields("4", "4", 0), Yields(". .", " 3", 3),
                                         Fails("", ".", "'.' is not a valid integer value"),
                                         Fails(". .", "  ", "' ' is not a valid integer value"),
                                         Fails(" ", ".", "'.' is not a valid integer value")));

}  // namespace
