// Appends integers to a byte buffer in a fixed byte order; the Windows formats are
// little-endian, the ICC header big-endian, and Exif may be either (we write little).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void PutU8(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void PutLE16(Bytes& out, unsigned value) {
    PutU8(out, value & 0xFF);
    PutU8(out, (value >> 8) & 0xFF);
}

inline void PutLE32(Bytes& out, std::uint32_t value) {
    PutLE16(out, value & 0xFFFF);
    PutLE16(out, value >> 16);
}

inline void PutBE16At(Bytes& out, std::size_t at, unsigned value) {
    out.at(at) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    out.at(at + 1) = static_cast<std::uint8_t>(value & 0xFF);
}

inline void PutText(Bytes& out, std::string_view text) {
    for (char c : text) PutU8(out, static_cast<unsigned char>(c));
}
