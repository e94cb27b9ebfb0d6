#pragma once
// The colours a palette display keeps for the system: the 16 VGA colours and 4 more
// (money green, sky blue, cream, medium grey), in the order of the default palette's
// first ten and last ten entries. Controls draw with these; a picture gets the other 236
// entries of a 256-colour map.

#include <array>

#include "rgb.h"

inline constexpr std::array<TRGB, 20> kStaticColors = {{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};

// The position in kStaticColors of the colour nearest to `color` (least squares; the
// first of equals).
std::size_t NearestStaticColor(TRGB color);
