/*
 * Keeps a copy of the JPEG bytes and decodes them on demand into one of two cached bitmaps, chosen
 * by the display's depth.
 */
#include "jpeg_image.h"

#include "exceptions.h"
#include "jpeg_decoder.h"

void TJPEGImage::LoadFromBytes(std::span<const unsigned char> bytes) {
    const JpegSize size = ReadJpegHeader(bytes);  // throws before anything changes
    stream_.assign(bytes.begin(), bytes.end());
    width_ = size.width;
    height_ = size.height;
    truecolor_ = TBitmap();
    quantized_ = TBitmap();
}

const TBitmap& TJPEGImage::Bitmap(int displayBitsPerPixel) {
    const bool quantize = displayBitsPerPixel <= 8;
    TBitmap& cache = quantize ? quantized_ : truecolor_;
    // Width 0 marks a cache not yet decoded; if DecodeJpeg throws, it stays empty and the next
    // call tries again.
    if (cache.Width() == 0) {  // a stream's header says at least one pixel
        if (stream_.empty()) throw EInvalidGraphic("No JPEG image has been loaded");
        cache = DecodeJpeg(stream_, quantize);
    }
    return cache;
}
