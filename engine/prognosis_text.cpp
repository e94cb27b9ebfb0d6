#include <algorithm>

#include "prognosis.h"
#include "strip_into.h"

std::string PrognosisText(std::string_view prognosis, int number) {
    const std::string_view phrase = PrognosisPhrases.at(static_cast<std::size_t>(number));

    // The date is stripped straight into the line two places in: from its fifth character
    // on it then already stands where the line needs it, behind day, month and two full stops.
    std::string line(2 + prognosis.size() + phrase.size(), '\0');
    char* const date = line.data() + 2;
    const std::size_t length =
        static_cast<std::size_t>(StripSeparatorsInto(prognosis, date) - date);

    if (length < 4) {
        // A short date fills day, full stop, month only as far as it reaches; no phrase.
        std::string head(date, length);
        if (length >= 2) head.insert(2, 1, '.');
        return head;
    }
    const char day[] = {date[0], date[1]};
    const char month[] = {date[2], date[3]};
    line[0] = day[0];
    line[1] = day[1];
    line[2] = '.';
    line[3] = month[0];
    line[4] = month[1];
    line[5] = '.';
    std::copy(phrase.begin(), phrase.end(), date + length);
    line.resize(2 + length + phrase.size());
    return line;
}
