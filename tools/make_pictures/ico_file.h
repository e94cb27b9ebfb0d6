// Windows icon files holding one 4-bit image: ICONDIR, one ICONDIRENTRY, then the
// bitmap with doubled height, its 4-bit colour pixels and the 1-bit AND mask
// (1 = transparent), both bottom-up.
#pragma once

#include "byte_writer.h"
#include "pixel_art.h"

// Throws std::invalid_argument when the image is wider or taller than 256 pixels.
Bytes EncodeIco4(const IndexedImage& image);
