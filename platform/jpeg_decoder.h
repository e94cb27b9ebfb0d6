#pragma once
// JPEG decompression with libjpeg. A fatal error of the library becomes EJPEG with
// "JPEG error #N", N being the library's message code; its warnings are dropped.

#include <span>

#include "bitmap.h"

// The most samples (three a pixel) a decoded picture may have, at any scale: far beyond any
// picture of the system; keeps a forged header from asking for gigabytes.
inline constexpr unsigned long long kMaxJpegSamples = 1ull << 28;

struct JpegSize {
    int width = 0, height = 0;
};

// Reads the stream's header only.
JpegSize ReadJpegHeader(std::span<const unsigned char> stream);

// Decodes the whole stream with block smoothing, the floating-point inverse DCT and fancy
// upsampling: to 24-bit colour, or when `quantize`, to at most 236 colours by two-pass
// quantisation with Floyd-Steinberg dithering, the colour map as palette. At full scale,
// or at libjpeg's own scale of `eighths`/8 (1 to 16), each side rounded up.
TBitmap DecodeJpeg(std::span<const unsigned char> stream, bool quantize, int eighths = 8);
