#include "win32/image_peer.h"

#include "bitmap.h"
#include "win32/guard.h"

namespace win32_backend {

ImagePeer::ImagePeer(TImage& image, FormWindow& form, int displayBitsPerPixel)
    : image_(image), form_(form), depth_(displayBitsPerPixel), shown_(image.BoundsRect()) {
    form_.AddGraphic(*this);
    Invalidate();
}

ImagePeer::~ImagePeer() {
    form_.RemoveGraphic(*this);
    ReleasePalette();
}

void ImagePeer::ReleasePalette() {
    if (!palette_) return;
    form_.SetPalette(nullptr);
    DeleteObject(palette_);
    palette_ = nullptr;
}

void ImagePeer::BoundsChanged() {
    form_.InvalidateArea(shown_);
    shown_ = image_.BoundsRect();
    form_.InvalidateArea(shown_);
}

void ImagePeer::Invalidate() {
    prepared_ = nullptr;
    failed_ = false;
    form_.InvalidateArea(image_.BoundsRect());
}

void ImagePeer::Prepare(TGraphic& graphic) {
    const auto& bitmap = graphic.Bitmap(depth_);
    width_ = bitmap.Width();
    height_ = bitmap.Height();
    const bool indexed = depth_ <= 8 && bitmap.Indexed();
    const auto& colors = bitmap.Palette();
    const std::size_t tableSize = indexed ? colors.size() : 0;
    header_.assign(sizeof(BITMAPINFOHEADER) + tableSize * sizeof(RGBQUAD), 0);
    auto& info = *reinterpret_cast<BITMAPINFO*>(header_.data());
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = indexed ? 8 : 24;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biClrUsed = static_cast<DWORD>(tableSize);
    for (std::size_t i = 0; i < tableSize; ++i)
        info.bmiColors[i] = {colors[i].b, colors[i].g, colors[i].r, 0};

    const int bytesPerPixel = indexed ? 1 : 3;
    const std::size_t stride = (static_cast<std::size_t>(width_) * bytesPerPixel + 3) / 4 * 4;
    rows_.assign(stride * height_, 0);
    for (int y = 0; y < height_; ++y) {
        auto* row = rows_.data() + stride * y;
        for (int x = 0; x < width_; ++x) {
            if (indexed) {
                row[x] = bitmap.Index(x, y);
                continue;
            }
            const auto p = bitmap.Pixel(x, y);
            row[x * 3] = p.b, row[x * 3 + 1] = p.g, row[x * 3 + 2] = p.r;
        }
    }

    ReleasePalette();
    if (indexed) {
        std::vector<std::uint8_t> logical(sizeof(LOGPALETTE) + tableSize * sizeof(PALETTEENTRY));
        auto& palette = *reinterpret_cast<LOGPALETTE*>(logical.data());
        palette.palVersion = 0x300;
        palette.palNumEntries = static_cast<WORD>(tableSize);
        for (std::size_t i = 0; i < tableSize; ++i)
            palette.palPalEntry[i] = {colors[i].r, colors[i].g, colors[i].b, 0};
        palette_ = CreatePalette(&palette);
        form_.SetPalette(palette_);
    }
    prepared_ = &graphic;
}

void ImagePeer::Paint(HDC dc) {
    auto* graphic = image_.Picture().Graphic();
    if (!graphic || failed_ || !image_.Visible()) return;
    if (prepared_ != graphic && !GuardedPaint(form_.Handle(), [&] { Prepare(*graphic); })) {
        failed_ = true;
        return;
    }
    const auto& r = image_.BoundsRect();
    IntersectClipRect(dc, r.left, r.top, r.left + r.width, r.top + r.height);
    SetDIBitsToDevice(dc, r.left, r.top, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0,
                      0, 0, static_cast<UINT>(height_), rows_.data(),
                      reinterpret_cast<const BITMAPINFO*>(header_.data()), DIB_RGB_COLORS);
}

}  // namespace win32_backend
