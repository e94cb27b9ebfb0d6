// Windows icon files of 4-bit images: ICONDIR, one ICONDIRENTRY an image, then each
// bitmap with doubled height, its 4-bit colour pixels and the 1-bit AND mask
// (1 = transparent), both bottom-up, in the order given.
#pragma once

#include <vector>

#include "byte_writer.h"
#include "pixel_art.h"

// Throws std::invalid_argument for no image, or one wider or taller than 256 pixels.
Bytes EncodeIco4(const std::vector<IndexedImage>& images);
