#include <locale.h>

#include <climits>
#include <cwchar>
#include <cwctype>
#include <stdexcept>

#include "utf8_character.h"

namespace {

// A UTF-8 character locale of its own, so the result does not depend on the
// process's locale (which FLTK programs leave at "C").
class Utf8Locale {
  public:
    Utf8Locale() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})) {
        if (locale_ == locale_t{}) throw std::runtime_error("the C.UTF-8 locale is missing");
    }
    ~Utf8Locale() { freelocale(locale_); }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    locale_t Get() const { return locale_; }

  private:
    locale_t locale_;
};

// Makes a locale current on this thread for the lifetime of the object.
class ThreadLocaleScope {
  public:
    explicit ThreadLocaleScope(locale_t locale) : previous_(uselocale(locale)) {}
    ~ThreadLocaleScope() { uselocale(previous_); }
    ThreadLocaleScope(const ThreadLocaleScope&) = delete;
    ThreadLocaleScope& operator=(const ThreadLocaleScope&) = delete;

  private:
    locale_t previous_;
};

const Utf8Locale& Locale() {
    static const Utf8Locale utf8;
    return utf8;
}

// ASCII is answered without the locale, so that a program of an ASCII name (its title is
// made from it at start-up) neither loads the locale nor pages in its case tables.
bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
    if (!text.empty() && IsAscii(text.front())) return text.front() != '\0' ? 1 : 0;
    const ThreadLocaleScope scope(Locale().Get());
    wchar_t wide = 0;
    std::mbstate_t state{};
    const std::size_t length = std::mbrtowc(&wide, text.data(), text.size(), &state);
    // Excludes the (size_t)-1 and -2 results, and the NUL character's 0.
    return length != 0 && length <= text.size() ? length : 0;
}

std::string Utf8LowerCase(std::string_view character) {
    if (character.size() == 1 && IsAscii(character.front())) {
        const char byte = character.front();
        return std::string(1,
                           byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte);
    }
    const ThreadLocaleScope scope(Locale().Get());
    wchar_t wide = 0;
    std::mbstate_t state{};
    if (std::mbrtowc(&wide, character.data(), character.size(), &state) > character.size())
        return std::string(character);
    char encoded[MB_LEN_MAX];
    state = {};
    const auto lower = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(wide), Locale().Get()));
    const std::size_t length = std::wcrtomb(encoded, lower, &state);
    if (length == static_cast<std::size_t>(-1)) return std::string(character);
    return std::string(encoded, length);
}
