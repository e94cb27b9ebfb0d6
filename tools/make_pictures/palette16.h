// The sixteen classic Windows colours that 4-bit glyphs and icons are painted with,
// each with the letter that names it in the pixel-art designs.
#pragma once

#include <array>
#include <cstdint>

struct PaletteColour {
    char letter;
    std::uint8_t red, green, blue;
};

inline constexpr std::array<PaletteColour, 16> kPalette16{{
    {'k', 0, 0, 0},        // black
    {'m', 128, 0, 0},      // maroon
    {'g', 0, 128, 0},      // green
    {'o', 128, 128, 0},    // olive
    {'n', 0, 0, 128},      // navy
    {'p', 128, 0, 128},    // purple
    {'t', 0, 128, 128},    // teal
    {'s', 192, 192, 192},  // silver
    {'d', 128, 128, 128},  // grey ("dark")
    {'r', 255, 0, 0},      // red
    {'l', 0, 255, 0},      // lime
    {'y', 255, 255, 0},    // yellow
    {'b', 0, 0, 255},      // blue
    {'f', 255, 0, 255},    // fuchsia
    {'a', 0, 255, 255},    // aqua
    {'w', 255, 255, 255},  // white
}};
