// The JPEG picture on arbitrary bytes: reading the header and decoding for a true-colour
// and for an 8-bit display give a picture of the header's size, or EInvalidGraphic (EJPEG
// for the library's fatal errors). Anything else, a crash or a leak is a finding.

#include <cstdio>
#include <cstdlib>
#include <span>

#include "exceptions.h"
#include "graphics.h"

namespace {

// A truncated stream decodes in full (the library pads it), so a forged header can make
// one input take seconds; the decoder's own limit is far above this. Bigger pictures are
// read but not decoded.
constexpr long long kMaxDecodedPixels = 1 << 20;

void RequireSize(const TBitmap& bitmap, const TJPEGImage& image, bool indexed)
{
    if (bitmap.Width() == image.Width() && bitmap.Height() == image.Height() && bitmap.Indexed() == indexed)
        return;
    std::fprintf(stderr, "decoded %d x %d (indexed %d) from a header of %d x %d (indexed expected %d)\n",
                 bitmap.Width(), bitmap.Height(), bitmap.Indexed(), image.Width(), image.Height(), indexed);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TJPEGImage image;
    try {
        image.LoadFromBytes(std::span<const unsigned char>(data, size));
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    if (static_cast<long long>(image.Width()) * image.Height() > kMaxDecodedPixels)
        return -1;  // keeps it out of the corpus
    for (const int bitsPerPixel : {24, 8}) {
        try {
            RequireSize(image.Bitmap(bitsPerPixel), image, bitsPerPixel <= 8);
        } catch (const EInvalidGraphic&) {
        }
    }
    return 0;
}
