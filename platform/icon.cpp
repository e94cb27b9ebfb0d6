/*
 * Reads every image of an icon file into a masked bitmap, then answers requests for sizes from
 * that list. Loading also picks the image that stands for the icon as a whole. ImageFor selects
 * among the stored images, and ImageAt builds a new bitmap from its choice when no image has the
 * exact device size.
 */
#include "icon.h"

#include <algorithm>

#include "dib.h"

namespace {

constexpr std::size_t kDirectorySize = 6;  // reserved, type 1, image count
constexpr std::size_t kEntrySize = 16;
constexpr int kPreferredSize = 32;

// The image that one directory entry points to.
TBitmap ReadImage(const ByteReader& file, std::size_t entry) {
    const ByteReader in(file.Bytes(file.U32(entry + 12), file.U32(entry + 8), "image"), "icon");
    if (in.U32(0) == 0x474E5089) in.Fail("PNG-compressed images are not supported");
    const DibHeader header = ReadDibHeader(in, 0, true);
    // The stored height counts colour and mask rows together: 64 means an image 32 high.
    if (header.height % 2 != 0) in.Fail("the image height does not cover a mask");
    const int rows = header.height / 2;  // colour rows, then as many rows of the mask

    TBitmap image = ReadDibPixels(in, header, rows, header.end);

    DibHeader maskHeader = header;  // one bit a pixel, set where the icon is transparent
    // The two-entry palette makes the mask an indexed bitmap, so Index() can read its bits below.
    maskHeader.bitsPerPixel = 1;
    maskHeader.palette = {{0, 0, 0}, {255, 255, 255}};
    // The mask follows the colour rows: 32 x 32 at 4 bits takes 16 bytes a row, so it starts 512
    // bytes after header.end.
    const std::size_t maskOffset =
        header.end + DibRowBytes(header.width, header.bitsPerPixel) * rows;
    const TBitmap mask = ReadDibPixels(in, maskHeader, rows, maskOffset);
    std::vector<bool> opaque;
    opaque.reserve(std::size_t(header.width) * rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < header.width; ++x) opaque.push_back(mask.Index(x, y) == 0);
    image.SetMask(std::move(opaque));
    return image;
}

}  // namespace

void TIcon::LoadFromBytes(std::span<const unsigned char> bytes) {
    const ByteReader file(bytes, "icon");
    if (file.U16(0) != 0 || file.U16(2) != 1) file.Fail("not an icon file");
    const int count = file.U16(4);
    if (count == 0) file.Fail("it holds no image");
    file.Bytes(kDirectorySize, std::uint64_t{kEntrySize} * count, "image directory");

    // Images gather in a local list, so a broken one throws before the members change and the icon
    // loaded earlier stays.
    std::vector<TBitmap> images;
    images.reserve(count);
    for (int i = 0; i < count; ++i)
        images.push_back(ReadImage(file, kDirectorySize + kEntrySize * i));
    const auto preferred = std::find_if(images.begin(), images.end(), [](const TBitmap& image) {
        return image.Width() == kPreferredSize && image.Height() == kPreferredSize;
    });
    chosen_ = preferred == images.end() ? 0 : std::size_t(preferred - images.begin());
    images_ = std::move(images);
}

const TBitmap& TIcon::Image() const {
    static const TBitmap none;
    return images_.empty() ? none : images_[chosen_];
}

// With widths 16, 32 and 48, a size of 24 gives 32 and a size of 64 gives 48. Among equal widths
// the first in the file wins.
const TBitmap& TIcon::ImageFor(int size) const {
    const TBitmap* best = nullptr;
    for (const TBitmap& image : images_)
        if (image.Width() >= size && (!best || image.Width() < best->Width())) best = &image;
    if (best) return *best;
    for (const TBitmap& image : images_)
        if (!best || image.Width() > best->Width()) best = &image;
    return best ? *best : Image();
}

TBitmap TIcon::ImageAt(int logicalSize, int deviceSize, const DesktopScale& scale) const {
    for (const TBitmap& image : images_)
        if (image.Width() == deviceSize && image.Height() == deviceSize) return image;
    const auto& art = ImageFor(logicalSize);
    const int block = scale.PixelBlock();
    const int size = std::max(deviceSize, 0);
    // A 16-pixel image at block 1 in 24 device pixels gets a margin of 4; art larger than the
    // target gives a negative margin and is cropped around its centre.
    const int left = (size - art.Width() * block) / 2, top = (size - art.Height() * block) / 2;
    std::vector<TRGB> pixels(static_cast<std::size_t>(size) * size);
    std::vector<bool> mask(pixels.size(), false);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int ax = (x - left) / block, ay = (y - top) / block;
            // x and y are compared with the margin because division rounds towards zero: with
            // block 2, one pixel left of the art would also give column 0.
            if (x < left || y < top || ax >= art.Width() || ay >= art.Height()) continue;
            const auto at = static_cast<std::size_t>(y) * size + x;
            pixels[at] = art.Pixel(ax, ay);
            mask[at] = art.Opaque(ax, ay);
        }
    TBitmap image(size, size, std::move(pixels));
    image.SetMask(std::move(mask));
    return image;
}
