#pragma once
// The prognosis rules carried out literally, step by step, on a working copy of the text:
// slow (quadratic) but plainly correct. Tests compare the engine against it.

#include <string>
#include <string_view>
#include <variant>

namespace stepwise {

inline bool IsSeparator(char c) {
    return c == ' ' || c == '.';
}

// Delete separators while scanning positions 1 .. length-1 of the shrinking text.
// The scan needs two characters; a shorter text is returned as it is.
inline std::string StripSeparators(std::string_view input) {
    std::string text(input);
    if (text.size() < 2) return text;
    std::size_t i = 1;  // position, counted from 1
    do {
        if (IsSeparator(text[i - 1]))
            text.erase(i - 1, 1);
        else
            ++i;
    } while (i != text.size());
    return text;
}

// The message of the error that a failed conversion raises.
inline std::string ConvertErrorMessage(char c) {
    std::string message = "'";
    message += c;
    message += "' is not a valid integer value";
    return message;
}

// The number, or the character whose conversion failed.
struct Failed {
    char character;
};
using Outcome = std::variant<int, Failed>;

inline Outcome PrognosisNumber(std::string_view birth, std::string_view prognosis) {
    std::string work = StripSeparators(std::string(birth) + std::string(prognosis));
    if (work.empty()) return 0;
    int sum = 0;
    auto convert = [&sum](char c) {
        if (c < '0' || c > '9') return false;
        sum += c - '0';
        return true;
    };
    do {
        const char ch = work.front();
        work.erase(0, 1);
        const std::size_t partner = work.find(ch);
        if (partner != std::string::npos)
            work.erase(partner, 1);
        else if (!convert(ch))
            return Failed{ch};
    } while (work.size() >= 2);
    if (work.size() == 1 && !convert(work.front())) return Failed{work.front()};
    while (sum >= 8) sum -= 8;
    return sum;
}

// Day, full stop, month, full stop, rest of the date, phrase; a short date stops the
// pattern at the first place it cannot fill.
inline std::string PrognosisText(std::string_view prognosis, std::string_view phrase) {
    const std::string d = StripSeparators(prognosis);
    std::string line;
    const char pattern[] = {1, 2, '.', 3, 4, '.'};
    for (const char place : pattern) {
        if (place == '.') {
            line += '.';
        } else if (static_cast<std::size_t>(place) <= d.size()) {
            line += d[static_cast<std::size_t>(place) - 1];
        } else {
            return line;
        }
    }
    return line + d.substr(4) + std::string(phrase);
}

}  // namespace stepwise
