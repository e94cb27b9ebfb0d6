// Pair cancellation in one pass. Taking the first character and deleting its next
// occurrence pairs the occurrences of every character in order (first with second, third
// with fourth, ...), so a character stays unpaired exactly when it occurs an odd number of
// times, and then its last occurrence is the unpaired one. Unpaired occurrences are
// converted from left to right, so the error names the unpaired non-digit whose last
// occurrence stands leftmost, and without an error the sum is that of the odd digits.

#include <bitset>
#include <cstdint>

#include "exceptions.h"
#include "prognosis.h"

namespace {

// Occurrence counts modulo 256: only their parity is used, which the wrap-around keeps.
using ByteCounts = std::array<std::uint8_t, 256>;
using ByteSet = std::bitset<256>;

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Occurrences of every byte value in the joined text. Four interleaved tallies keep a run
// of equal bytes from waiting on its own previous increment.
ByteCounts CountBytes(std::string_view birth, std::string_view prognosis) {
    std::array<ByteCounts, 4> lanes{};
    for (const std::string_view text : {birth, prognosis}) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        std::size_t i = 0;
        for (; i + 4 <= text.size(); i += 4) {
            ++lanes[0][bytes[i]];
            ++lanes[1][bytes[i + 1]];
            ++lanes[2][bytes[i + 2]];
            ++lanes[3][bytes[i + 3]];
        }
        for (; i < text.size(); ++i) ++lanes[0][bytes[i]];
    }
    ByteCounts total{};
    for (std::size_t value = 0; value < total.size(); ++value)
        total[value] = static_cast<std::uint8_t>(lanes[0][value] + lanes[1][value] +
                                                 lanes[2][value] + lanes[3][value]);
    return total;
}

// Of the byte values in `wanted`, the one whose last occurrence in the joined text stands
// leftmost: scanning from the end, each value is first met at its last occurrence, and the
// one met last is the answer.
char LeftmostLastOccurrence(std::string_view birth, std::string_view prognosis, ByteSet wanted) {
    char leftmost = '\0';
    for (const std::string_view text : {prognosis, birth}) {
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            if (!wanted.test(Byte(*it))) continue;
            wanted.reset(Byte(*it));
            leftmost = *it;
            if (wanted.none()) return leftmost;
        }
    }
    return leftmost;
}

std::string NotAnInteger(char c) {
    std::string message = "'";
    message += c;
    message += "' is not a valid integer value";
    return message;
}

}  // namespace

int PrognosisNumber(std::string_view birth, std::string_view prognosis) {
    if (birth.empty() && prognosis.empty()) return 0;
    ByteCounts counts = CountBytes(birth, prognosis);
    // Stripping keeps only the last character of the joined text among the separators.
    const char last = prognosis.empty() ? birth.back() : prognosis.back();
    counts[Byte(' ')] = last == ' ';
    counts[Byte('.')] = last == '.';

    int sum = 0;
    ByteSet unpairedNonDigits;
    for (std::size_t value = 0; value < counts.size(); ++value) {
        if (counts[value] % 2 == 0) continue;
        if (IsDigit(static_cast<unsigned char>(value))) {
            sum += static_cast<int>(value) - '0';
        } else {
            unpairedNonDigits.set(value);
        }
    }
    if (unpairedNonDigits.any())
        throw EConvertError(
            NotAnInteger(LeftmostLastOccurrence(birth, prognosis, unpairedNonDigits)));
    return sum % 8;
}
