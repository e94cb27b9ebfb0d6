#include "application_title.h"

#include <locale.h>

#include <climits>
#include <cwchar>
#include <cwctype>
#include <stdexcept>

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

std::string_view FileNameStem(std::string_view path) {
    const auto separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos) path.remove_prefix(separator + 1);
    return path.substr(0, path.find('.'));
}

// Appends the character in lower case, or as it is if it cannot be encoded back.
void AppendLowerCase(std::string& text, std::string_view character, wchar_t wide, locale_t locale) {
    char encoded[MB_LEN_MAX];
    std::mbstate_t state{};
    const auto lower = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(wide), locale));
    const std::size_t length = std::wcrtomb(encoded, lower, &state);
    if (length == static_cast<std::size_t>(-1))
        text += character;
    else
        text.append(encoded, length);
}

}  // namespace

std::string TitleFromExePath(std::string_view pathUtf8) {
    std::string_view rest = FileNameStem(pathUtf8);
    static const Utf8Locale utf8;
    const ThreadLocaleScope scope(utf8.Get());

    std::string title;
    title.reserve(rest.size());
    bool first = true;
    while (!rest.empty()) {
        wchar_t wide = 0;
        std::mbstate_t state{};
        const std::size_t length = std::mbrtowc(&wide, rest.data(), rest.size(), &state);
        const bool valid =
            length != 0 && length <= rest.size();  // excludes the (size_t)-1 and -2 results
        const std::string_view character = rest.substr(0, valid ? length : 1);
        if (first || !valid)
            title += character;
        else
            AppendLowerCase(title, character, wide, utf8.Get());
        rest.remove_prefix(character.size());
        first = false;
    }
    return title;
}
