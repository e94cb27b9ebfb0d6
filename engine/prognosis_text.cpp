#include "prognosis.h"

std::string PrognosisText(std::string_view prognosis, int number)
{
    const std::string_view phrase = PrognosisPhrases.at(static_cast<std::size_t>(number));
    const std::string date = StripSeparators(prognosis);
    const std::string_view d = date;

    // Day, full stop, month, full stop, year: filled only as far as the date reaches.
    std::string line;
    line.reserve(d.size() + 2 + phrase.size());
    line += d.substr(0, 2);
    if (d.size() < 2)
        return line;
    line += '.';
    line += d.substr(2, 2);
    if (d.size() < 4)
        return line;
    line += '.';
    line += d.substr(4);
    line += phrase;
    return line;
}
