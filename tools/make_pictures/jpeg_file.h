// Compresses the background picture the way the window expects it: baseline, 8-bit
// YCbCr without chroma subsampling, a restart marker after every MCU row, and the
// JFIF, Adobe, Exif and ICC (sRGB) marker segments.
#pragma once

#include "byte_writer.h"
#include "rgb_image.h"

// libjpeg reports its own failures on stderr and ends the program.
Bytes EncodeBackgroundJpeg(const RgbImage& image, int quality);
