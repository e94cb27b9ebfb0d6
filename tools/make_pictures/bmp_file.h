// Windows BMP files: 4 bits per pixel, uncompressed, 16-colour palette, rows bottom-up.
#pragma once

#include "byte_writer.h"
#include "pixel_art.h"

Bytes EncodeBmp4(const IndexedImage& image);
