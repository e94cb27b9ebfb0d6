#include <array>

#include "prognosis.h"
#include "strip_into.h"

namespace {

// 1 for a byte that stripping keeps, 0 for a separator (space, full stop). Looking the
// byte up keeps the loop below free of branches and comparisons.
constexpr std::array<unsigned char, 256> kKept = [] {
    std::array<unsigned char, 256> kept{};
    kept.fill(1);
    kept[static_cast<unsigned char>(' ')] = 0;
    kept[static_cast<unsigned char>('.')] = 0;
    return kept;
}();

}  // namespace

char* StripSeparatorsInto(std::string_view text, char* out) {
    if (text.empty()) return out;
    // Every byte is written; a separator is then overwritten by the next one.
    for (const char c : text.substr(0, text.size() - 1)) {
        *out = c;
        out += kKept[static_cast<unsigned char>(c)];
    }
    *out++ = text.back();
    return out;
}

std::string StripSeparators(std::string_view text) {
    std::string stripped(text.size(), '\0');
    stripped.resize(
        static_cast<std::size_t>(StripSeparatorsInto(text, stripped.data()) - stripped.data()));
    return stripped;
}
