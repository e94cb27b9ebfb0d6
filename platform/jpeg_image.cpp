#include "jpeg_image.h"

#include <string>

#include "bitmap_scaling.h"
#include "desktop_scale.h"
#include "exceptions.h"
#include "jpeg_decoder.h"

void TJPEGImage::LoadFromBytes(std::span<const unsigned char> bytes) {
    const JpegSize size = ReadJpegHeader(bytes);  // throws before anything changes
    stream_.assign(bytes.begin(), bytes.end());
    width_ = size.width;
    height_ = size.height;
    truecolor_ = TBitmap();
    quantized_ = TBitmap();
    scaled_ = TBitmap();
}

const TBitmap& TJPEGImage::Bitmap(int displayBitsPerPixel) {
    const bool quantize = displayBitsPerPixel <= 8;
    TBitmap& cache = quantize ? quantized_ : truecolor_;
    if (cache.Width() == 0) {  // a stream's header says at least one pixel
        if (stream_.empty()) throw EInvalidGraphic("No JPEG image has been loaded");
        cache = DecodeJpeg(stream_, quantize);
    }
    return cache;
}

const TBitmap& TJPEGImage::ScaledBitmap(int displayBitsPerPixel, const DesktopScale& scale) {
    if (scale.IsUnit()) return Bitmap(displayBitsPerPixel);
    const bool quantize = displayBitsPerPixel <= 8;
    if (scaled_.Width() == 0 || scaledDpi_ != scale.Dpi() || scaledQuantized_ != quantize) {
        if (stream_.empty()) throw EInvalidGraphic("No JPEG image has been loaded");
        const auto decoding = scale.JpegDecodingFor({width_, height_});
        if (3ull * decoding.size.width * decoding.size.height > kMaxJpegSamples)
            throw EInvalidGraphic("JPEG image too large at the desktop's scale: " +
                                  std::to_string(decoding.size.width) + " x " +
                                  std::to_string(decoding.size.height));
        scaled_ = TBitmap();  // the last scale's pixels go before the next come
        scaled_ = DecodeJpeg(stream_, quantize, decoding.eighths);
        if (scaled_.Width() != decoding.size.width || scaled_.Height() != decoding.size.height)
            scaled_ = Resample(scaled_, decoding.size);
        scaledDpi_ = scale.Dpi();
        scaledQuantized_ = quantize;
    }
    return scaled_;
}
