#include "prognosis.h"
#include "separators.h"

std::string StripSeparators(std::string_view text)
{
    if (text.empty())
        return {};
    std::string stripped(text.size(), '\0');
    char* out = stripped.data();
    // Branch-free: every byte is written, a separator is then overwritten by the next one.
    for (const char c : text.substr(0, text.size() - 1)) {
        *out = c;
        out += !IsSeparator(c);
    }
    *out++ = text.back();
    stripped.resize(static_cast<std::size_t>(out - stripped.data()));
    return stripped;
}
