// The device-independent bitmap pieces that BMP files and icons share: the 40-byte
// BITMAPINFOHEADER, the 16-colour palette and 4-bit pixel rows stored bottom-up.
#pragma once

#include "byte_writer.h"
#include "pixel_art.h"

// Bytes of the 4-bit pixel rows of `image`, each padded to a multiple of four bytes.
std::uint32_t PixelBytes4(const IndexedImage& image);

// `stored_height` is the image height, or twice it for an icon (pixels plus mask).
void PutInfoHeader4(Bytes& out, const IndexedImage& image, int stored_height,
                    std::uint32_t image_bytes);
void PutPalette16(Bytes& out);
void PutPixels4(Bytes& out, const IndexedImage& image);
