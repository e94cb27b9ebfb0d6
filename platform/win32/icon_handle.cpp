#include "win32/icon_handle.h"

#include <cstdint>
#include <vector>

#include "win32/dpi.h"

namespace win32_backend {

namespace {

// An icon of the bitmap's pixels, transparent where the bitmap is not opaque; the caller
// destroys it. Null for an empty bitmap.
HICON MakeIcon(const TBitmap& image) {
    const int width = image.Width(), height = image.Height();
    if (width == 0 || height == 0) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!color) return nullptr;
    // The mask: one bit a pixel, rows padded to 16 bits, set where the screen shows through.
    const int maskRow = (width + 15) / 16 * 2;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskRow) * height, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto p = image.Pixel(x, y);
            const bool opaque = image.Opaque(x, y);
            pixels[y * width + x] =
                opaque ? (std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b) : 0;
            if (!opaque) mask[static_cast<std::size_t>(y) * maskRow + x / 8] |= 0x80 >> (x % 8);
        }
    const HBITMAP maskBitmap = CreateBitmap(width, height, 1, 1, mask.data());
    ICONINFO icon{TRUE, 0, 0, maskBitmap, color};
    const HICON handle = CreateIconIndirect(&icon);
    DeleteObject(maskBitmap);
    DeleteObject(color);
    return handle;
}

}  // namespace

WindowIcons SetWindowIcons(HWND window, const TIcon& icon, const DesktopScale& scale) {
    const WindowIcons icons{
        MakeIcon(icon.ImageAt(32, SystemMetric(SM_CXICON, scale.Dpi()), scale)),
        MakeIcon(icon.ImageAt(16, SystemMetric(SM_CXSMICON, scale.Dpi()), scale))};
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.bigIcon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.smallIcon));
    return icons;
}

void DestroyWindowIcons(const WindowIcons& icons) {
    if (icons.bigIcon) DestroyIcon(icons.bigIcon);
    if (icons.smallIcon) DestroyIcon(icons.smallIcon);
}

}  // namespace win32_backend
