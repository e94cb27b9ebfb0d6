// The window's background picture: a bright pink field strewn with deep-pink hearts
// in loose rows. Every run paints the same pixels: the scatter comes from a fixed seed
// and the arithmetic uses only IEEE-exact operations (no library trigonometry).
#pragma once

#include "rgb_image.h"

RgbImage PaintHeartsBackground(int width, int height);
