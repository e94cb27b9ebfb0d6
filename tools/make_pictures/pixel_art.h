// Hand-drawn 16-colour pictures written as rows of palette letters (see palette16.h),
// turned into palette indices for the BMP and ICO writers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct PixelArt {
    std::vector<std::string_view> rows;  // top row first, one letter per pixel
    char blank;                          // the letter '.' stands for; '\0': transparent
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index;  // palette index per pixel, top row first
    std::vector<bool> transparent;    // per pixel, same order; such pixels have index 0
};

// Throws std::invalid_argument for ragged rows or a letter outside the palette.
IndexedImage Rasterize(const PixelArt& art);
