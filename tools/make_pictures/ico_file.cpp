#include "ico_file.h"

#include <algorithm>
#include <stdexcept>

#include "dib.h"

namespace {

std::uint32_t MaskRowBytes(int width) {
    return (static_cast<std::uint32_t>(width) + 31) / 32 * 4;
}

void PutMask(Bytes& out, const IndexedImage& image) {
    Bytes row(MaskRowBytes(image.width));
    for (int y = image.height - 1; y >= 0; --y) {
        std::fill(row.begin(), row.end(), std::uint8_t{0});
        for (int x = 0; x < image.width; ++x)
            if (image.transparent[static_cast<std::size_t>(y) * image.width + x])
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

Bytes EncodeIco4(const IndexedImage& image) {
    if (image.width > 256 || image.height > 256)
        throw std::invalid_argument("icon: an image may be at most 256 x 256 pixels");
    constexpr std::uint32_t kImageOffset = 6 + 16;  // ICONDIR + one ICONDIRENTRY
    const std::uint32_t pixel_bytes = PixelBytes4(image);
    const std::uint32_t mask_bytes =
        MaskRowBytes(image.width) * static_cast<std::uint32_t>(image.height);
    const std::uint32_t resource_bytes = 40 + 16 * 4 + pixel_bytes + mask_bytes;

    Bytes out;
    PutLE16(out, 0);                // reserved
    PutLE16(out, 1);                // resource type: icon
    PutLE16(out, 1);                // one image
    PutU8(out, image.width % 256);  // 0 stands for 256
    PutU8(out, image.height % 256);
    PutU8(out, 16);   // colours in the palette
    PutU8(out, 0);    // reserved
    PutLE16(out, 1);  // planes
    PutLE16(out, 4);  // bits per pixel
    PutLE32(out, resource_bytes);
    PutLE32(out, kImageOffset);
    PutInfoHeader4(out, image, 2 * image.height, pixel_bytes + mask_bytes);
    PutPalette16(out);
    PutPixels4(out, image);
    PutMask(out, image);
    return out;
}
