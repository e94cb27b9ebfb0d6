#pragma once
// Windows-1251 text written in the source as readable UTF-8 and converted by the compiler.
// Covers ASCII and the Cyrillic letters (А-я, Ё, ё); any other character stops the build.

#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N>
class Cp1251Literal {
  public:
    consteval explicit Cp1251Literal(const char8_t (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N;) {
            const unsigned lead = utf8[i];
            if (lead < 0x80) {
                Put(lead);
                i += 1;
                continue;
            }
            if ((lead & 0xE0) != 0xC0 || i + 2 >= N || (utf8[i + 1] & 0xC0) != 0x80)
                throw "only ASCII and Cyrillic letters can be written as Windows-1251 here";
            Put(FromCodePoint(((lead & 0x1F) << 6) | (utf8[i + 1] & 0x3F)));
            i += 2;
        }
    }

    constexpr std::string_view View() const { return {bytes_.data(), size_}; }

  private:
    static consteval unsigned FromCodePoint(unsigned codePoint) {
        if (codePoint >= 0x410 && codePoint <= 0x44F)  // А..я lie in one run from 0xC0
            return codePoint - 0x410 + 0xC0;
        if (codePoint == 0x401)  // Ё
            return 0xA8;
        if (codePoint == 0x451)  // ё
            return 0xB8;
        throw "only ASCII and Cyrillic letters can be written as Windows-1251 here";
    }

    constexpr void Put(unsigned byte) { bytes_[size_++] = static_cast<char>(byte); }

    std::array<char, N> bytes_{};
    std::size_t size_ = 0;
};
