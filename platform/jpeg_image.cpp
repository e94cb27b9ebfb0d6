#include "jpeg_image.h"

#include "exceptions.h"
#include "jpeg_decoder.h"

void TJPEGImage::LoadFromBytes(std::span<const unsigned char> bytes) {
    const JpegSize size = ReadJpegHeader(bytes);  // throws before anything changes
    stream_.assign(bytes.begin(), bytes.end());
    width_ = size.width;
    height_ = size.height;
    truecolor_.reset();
    quantized_.reset();
}

const TBitmap& TJPEGImage::Bitmap(int displayBitsPerPixel) {
    const bool quantize = displayBitsPerPixel <= 8;
    std::unique_ptr<TBitmap>& cache = quantize ? quantized_ : truecolor_;
    if (!cache) {
        if (stream_.empty()) throw EInvalidGraphic("No JPEG image has been loaded");
        cache = std::make_unique<TBitmap>(DecodeJpeg(stream_, quantize));
    }
    return *cache;
}
