#include "icon.h"

#include <algorithm>

#include "dib.h"

namespace {

constexpr std::size_t kDirectorySize = 6;  // reserved, type 1, image count
constexpr std::size_t kEntrySize = 16;
constexpr int kPreferredSize = 32;

// The image to show: the first of 32 x 32 pixels, else the first.
std::size_t ChooseEntry(const ByteReader& file, int count) {
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + kEntrySize * i;
        if (file.U8(entry) == kPreferredSize && file.U8(entry + 1) == kPreferredSize) return entry;
    }
    return kDirectorySize;
}

}  // namespace

void TIcon::LoadFromBytes(std::span<const unsigned char> bytes) {
    const ByteReader file(bytes, "icon");
    if (file.U16(0) != 0 || file.U16(2) != 1) file.Fail("not an icon file");
    const int count = file.U16(4);
    if (count == 0) file.Fail("it holds no image");
    file.Bytes(kDirectorySize, std::uint64_t{kEntrySize} * count, "image directory");
    const std::size_t entry = ChooseEntry(file, count);

    const ByteReader in(file.Bytes(file.U32(entry + 12), file.U32(entry + 8), "image"), "icon");
    if (in.U32(0) == 0x474E5089) in.Fail("PNG-compressed images are not supported");
    const DibHeader header = ReadDibHeader(in, 0, true);
    if (header.height % 2 != 0) in.Fail("the image height does not cover a mask");
    const int rows = header.height / 2;  // colour rows, then as many rows of the mask

    TBitmap image = ReadDibPixels(in, header, rows, header.end);

    DibHeader maskHeader = header;  // one bit a pixel, set where the icon is transparent
    maskHeader.bitsPerPixel = 1;
    maskHeader.palette = {{0, 0, 0}, {255, 255, 255}};
    const std::size_t maskOffset =
        header.end + DibRowBytes(header.width, header.bitsPerPixel) * rows;
    const TBitmap mask = ReadDibPixels(in, maskHeader, rows, maskOffset);
    std::vector<bool> opaque;
    opaque.reserve(std::size_t(header.width) * rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < header.width; ++x) opaque.push_back(mask.Index(x, y) == 0);
    image.SetMask(std::move(opaque));
    image_ = std::move(image);
}
