/*
 * Measures and lower-cases one UTF-8 character by way of UTF-16. Both functions rest on Wide,
 * whose empty result marks input to refuse or to hand back unchanged.
 */
#include <windows.h>

#include "utf8_character.h"

namespace {

// The character's UTF-16 (one or two units), or nothing when it is not valid UTF-8.
std::wstring Wide(std::string_view character) {
    const int size = static_cast<int>(character.size());
    // Two units hold any one code point, a surrogate pair included; longer text makes the call
    // give 0, and so an empty string.
    wchar_t wide[2];
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, character.data(), size, wide, 2);
    return std::wstring(wide, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty() || text[0] == '\0') return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte only proposes a length: 0xE2 gives 3, a continuation byte such as 0x82 gives
    // 0. The strict conversion below then checks the bytes themselves.
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || length > text.size()) return 0;
    return Wide(text.substr(0, length)).empty() ? 0 : length;
}

std::string Utf8LowerCase(std::string_view character) {
    const auto wide = Wide(character);
    if (wide.empty()) return std::string(character);
    wchar_t lower[4];
    const int units = LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, wide.data(),
                                   static_cast<int>(wide.size()), lower, 4);
    char encoded[8];
    const int length =
        units > 0 ? WideCharToMultiByte(CP_UTF8, 0, lower, units, encoded, 8, nullptr, nullptr) : 0;
    return length > 0 ? std::string(encoded, static_cast<std::size_t>(length))
                      : std::string(character);
}
