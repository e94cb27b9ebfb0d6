#include "codepage.h"

#include <algorithm>
#include <array>

namespace {

// The characters of the bytes 0x80 to 0xFF; the lower half is ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98, unassigned
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

// The byte of each character below the largest one the code page holds (U+2122); 0 where
// it holds none. One look-up per character, built from the table above at compile time.
constexpr char32_t kLastHeld = 0x2122;
constexpr auto kByteOf = [] {
    std::array<unsigned char, kLastHeld + 1> bytes{};
    for (int i = 0; i < 128; ++i)
        if (kUpperHalf[i] != 0xFFFD) bytes[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return bytes;
}();

constexpr char kRefused = '?';

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 character (or malformed sequence) at the start of `s`: its lead
// byte and as many of the continuation bytes the lead byte announces as follow it.
std::size_t SequenceLength(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t expected = lead >= 0xF0 && lead <= 0xF4   ? 4
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xC2 && lead <= 0xDF ? 2
                                                                : 1;
    std::size_t n = 1;
    while (n < expected && n < s.size() && IsContinuation(static_cast<unsigned char>(s[n]))) ++n;
    return n;
}

// The character of a well-formed sequence of `length` bytes (Unicode's table of well-formed
// UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF); none for anything else.
constexpr char32_t kMalformed = 0xFFFFFFFF;
char32_t Decode(std::string_view s, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    switch (length) {
        case 2:
            return char32_t(lead & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3: {
            const char32_t c =
                char32_t(lead & 0x0F) << 12 | char32_t(byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
            return c < 0x800 || (c >= 0xD800 && c <= 0xDFFF) ? kMalformed : c;
        }
        case 4: {
            const char32_t c = char32_t(lead & 0x07) << 18 | char32_t(byte(1) & 0x3F) << 12 |
                               char32_t(byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
            return c < 0x10000 || c > 0x10FFFF ? kMalformed : c;
        }
        default:
            return kMalformed;
    }
}

// The number of bytes the lead byte announces; SequenceLength says how many are there.
std::size_t AnnouncedLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// Both code pages hold ASCII as it is, and most texts are nothing else.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string ansi;
    ansi.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8[0]);
        if (lead < 0x80) {
            ansi += static_cast<char>(lead);
            utf8.remove_prefix(1);
            continue;
        }
        const std::size_t length = SequenceLength(utf8);
        const char32_t c = length == AnnouncedLength(lead) ? Decode(utf8, length) : kMalformed;
        ansi += c <= kLastHeld && kByteOf[c] ? static_cast<char>(kByteOf[c]) : kRefused;
        utf8.remove_prefix(length);
    }
    return ansi;
}

std::string AnsiToUtf8(std::string_view ansi) {
    if (IsAscii(ansi)) return std::string(ansi);
    std::string utf8;
    utf8.reserve(ansi.size() * 2);
    for (const char byte : ansi) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80)
            utf8 += byte;
        else
            AppendUtf8(utf8, kUpperHalf[b - 0x80]);
    }
    return utf8;
}
