// The JPEG picture on arbitrary bytes: reading the header and decoding for a true-colour
// and for an 8-bit display, at full scale and for a desktop at 150 % (libjpeg's 12/8) and
// at 100 dpi (9/8, then resampled), give a well-formed picture of the header's size at the
// scale, or
// EInvalidGraphic (EJPEG for the library's fatal errors). Anything else, a crash, a hang
// or a leak is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "desktop_scale.h"
#include "exceptions.h"
#include "jpeg_image.h"

namespace {

// A truncated stream decodes in full (the library pads it), so a forged header can make
// one input take seconds; the decoder's own limit is far above this. Bigger pictures are
// read but not decoded.
constexpr long long kMaxDecodedPixels = 1 << 16;

[[noreturn]] void Finding(const char* what, const TBitmap& bitmap, const TJPEGImage& image) {
    std::fprintf(stderr, "%s: decoded %d x %d (indexed %d, %zu colours) from a header of %d x %d\n",
                 what, bitmap.Width(), bitmap.Height(), bitmap.Indexed(), bitmap.Palette().size(),
                 image.Width(), image.Height());
    std::abort();
}

// The picture has the header's size and the kind the display asked for; every index of
// a quantised picture names a colour of its palette.
void Check(const TBitmap& bitmap, const TJPEGImage& image, bool quantized,
           const DesktopScale& scale) {
    const auto size = scale.Size({image.Width(), image.Height()});
    if (bitmap.Width() != size.width || bitmap.Height() != size.height)
        Finding("size differs from the header's at the scale", bitmap, image);
    if (bitmap.Indexed() != quantized) Finding("wrong kind of picture", bitmap, image);
    if (!quantized) return;
    if (bitmap.Palette().empty() || bitmap.Palette().size() > 236)
        Finding("palette size out of range", bitmap, image);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Index(x, y) >= bitmap.Palette().size())
                Finding("an index beyond the palette", bitmap, image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TJPEGImage image;
    try {
        image.LoadFromBytes(std::span<const unsigned char>(data, size));
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    if (static_cast<long long>(image.Width()) * image.Height() > kMaxDecodedPixels)
        return -1;  // keeps it out of the corpus
    for (const int dpi : {96, 144, 100})
        for (const int bitsPerPixel : {24, 8}) {
            const auto scale = DesktopScale::FromDpi(dpi);
            try {
                Check(image.ScaledBitmap(bitsPerPixel, scale), image, bitsPerPixel <= 8, scale);
            } catch (const EInvalidGraphic&) {
            }
        }
    return 0;
}
