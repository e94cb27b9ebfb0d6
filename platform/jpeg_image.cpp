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
    truecolor_.reset();
    quantized_.reset();
    scaled_.reset();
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

const TBitmap& TJPEGImage::ScaledBitmap(int displayBitsPerPixel, const DesktopScale& scale) {
    if (scale.IsUnit()) return Bitmap(displayBitsPerPixel);
    const bool quantize = displayBitsPerPixel <= 8;
    if (!scaled_ || scaledDpi_ != scale.Dpi() || scaledQuantized_ != quantize) {
        if (stream_.empty()) throw EInvalidGraphic("No JPEG image has been loaded");
        const auto decoding = scale.JpegDecodingFor({width_, height_});
        if (3ull * decoding.size.width * decoding.size.height > kMaxJpegSamples)
            throw EInvalidGraphic("JPEG image too large at the desktop's scale: " +
                                  std::to_string(decoding.size.width) + " x " +
                                  std::to_string(decoding.size.height));
        scaled_.reset();  // the last scale's pixels go before the next come
        auto decoded = DecodeJpeg(stream_, quantize, decoding.eighths);
        if (decoded.Width() != decoding.size.width || decoded.Height() != decoding.size.height)
            decoded = Resample(decoded, decoding.size);
        scaled_ = std::make_unique<TBitmap>(std::move(decoded));
        scaledDpi_ = scale.Dpi();
        scaledQuantized_ = quantize;
    }
    return *scaled_;
}
