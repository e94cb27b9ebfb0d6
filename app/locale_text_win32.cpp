// Texts between the console and Windows-1251 on Windows. The command line is read in UTF-8
// (from its UTF-16, whatever the process's ANSI code page); what the program writes goes
// out in the output code page of the console it is attached to, also when redirected, and
// in UTF-8 where there is no console at all (started from a Unix shell under Wine, or for
// the message box).

#include <windows.h>

#include "locale_text.h"

namespace {

std::wstring Widen(UINT codePage, std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// A character the code page lacks becomes '?', never a look-alike ("best fit").
std::string Narrow(UINT codePage, const std::wstring& wide) {
    if (wide.empty()) return {};
    const bool utf8 = codePage == CP_UTF8;  // takes neither the flag nor a default character
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* fallback = utf8 ? nullptr : "?";
    const int size = static_cast<int>(wide.size());
    std::string text(
        WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, fallback, nullptr),
        '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(),
                        static_cast<int>(text.size()), fallback, nullptr);
    return text;
}

constexpr UINT kCyrillic = 1251;

UINT OutputCodePage() {
    const UINT console = GetConsoleOutputCP();
    return console ? console : CP_UTF8;
}

}  // namespace

std::string AnsiFromLocale(std::string_view text) {
    return Narrow(kCyrillic, Widen(CP_UTF8, text));
}

std::string LocaleFromAnsi(std::string_view ansi) {
    return Narrow(OutputCodePage(), Widen(kCyrillic, ansi));
}

std::string LocaleFromArgument(std::string_view argument) {
    return Narrow(OutputCodePage(), Widen(CP_UTF8, argument));
}
