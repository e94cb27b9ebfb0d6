#include "locale_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "codepage.h"
#include "exceptions.h"

namespace {

constexpr char kUtf8[] = "UTF-8";

// The locale's encoding: "UTF-8" in most, "ANSI_X3.4-1968" (ASCII) in the C locale.
std::string_view LocaleCodeset() {
    return nl_langinfo(CODESET);
}

// The length of the well-formed UTF-8 character whose lead byte is `lead`.
std::size_t Utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// `text` from the encoding `from` to `to`. A character `to` lacks, and each byte of
// `text` that starts no character of `from`, becomes '?'. From UTF-8, the text is
// well-formed: it comes from the system's own conversion.
std::string Recode(const char* to, const char* from, std::string_view text) {
    const iconv_t opened = iconv_open(to, from);
    if (opened == reinterpret_cast<iconv_t>(-1))
        throw Exception(std::string("Conversion from ") + from + " to " + to +
                        " is not available: " + std::strerror(errno));
    const std::unique_ptr<void, int (*)(iconv_t)> cd(opened, iconv_close);
    const bool fromUtf8 = std::strcmp(from, kUtf8) == 0;
    std::string out;
    char* src = const_cast<char*>(text.data());
    std::size_t left = text.size();
    char buffer[256];
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t result = iconv(cd.get(), &src, &left, &dst, &room);
        const int error = errno;
        out.append(buffer, dst);
        if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
        out += '?';
        const std::size_t skip = fromUtf8 ? Utf8Length(static_cast<unsigned char>(*src)) : 1;
        src += std::min(skip, left);
        left -= std::min(skip, left);
    }
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    iconv(cd.get(), nullptr, nullptr, &dst, &room);  // the shift back of a stateful encoding
    out.append(buffer, dst);
    return out;
}

}  // namespace

std::string AnsiFromLocale(std::string_view text) {
    const std::string codeset(LocaleCodeset());
    return Utf8ToAnsi(codeset == kUtf8 ? std::string(text) : Recode(kUtf8, codeset.c_str(), text));
}

std::string LocaleFromAnsi(std::string_view ansi) {
    const std::string codeset(LocaleCodeset());
    std::string utf8 = AnsiToUtf8(ansi);
    return codeset == kUtf8 ? utf8 : Recode(codeset.c_str(), kUtf8, utf8);
}

std::string LocaleFromArgument(std::string_view argument) {
    return std::string(argument);
}
