/*
 * Converts text in two passes: the first call asks for the size, the second fills a string of
 * exactly that size.
 */
#include "win32/wide_text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace win32_backend {

namespace {

constexpr UINT kCodePage = 1251;

int Length(std::size_t size) {
    // The system takes lengths as int, so a longer text throws instead of being cut by the cast.
    if (size > INT_MAX) throw std::length_error("text too long for the system");
    return static_cast<int>(size);
}

std::string Narrow(UINT codePage, std::wstring_view wide, const char* defaultChar) {
    // The system call rejects a length of zero, so empty text returns early.
    if (wide.empty()) return {};
    const int length = Length(wide.size());
    const int size =
        WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, defaultChar, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), length, narrow.data(), size, defaultChar,
                        nullptr);
    return narrow;
}

}  // namespace

std::wstring ToWide(std::string_view ansi) {
    if (ansi.empty()) return {};
    const int length = Length(ansi.size());
    const int size = MultiByteToWideChar(kCodePage, 0, ansi.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(kCodePage, 0, ansi.data(), length, wide.data(), size);
    return wide;
}

std::string FromWide(std::wstring_view wide) {
    return Narrow(kCodePage, wide, "?");
}

std::string Utf8FromWide(std::wstring_view wide) {
    // For UTF-8 the system call requires a null default character.
    return Narrow(CP_UTF8, wide, nullptr);
}

}  // namespace win32_backend
