#pragma once

#include <cstdint>

// A colour of 8 bits per channel, as pixels and palettes hold it.
struct TRGB {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const TRGB&) const = default;
};
