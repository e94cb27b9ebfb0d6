/*
 * Paints onto one GDI device context and turns bitmaps into device-independent bitmaps. Prepare
 * copies the pixels, and on request the palette, once; Draw then only sends the stored rows to the
 * device context, so a prepared picture can be drawn repeatedly without reading the bitmap again.
 * A palette is created with the prepared picture and lent to the form until the picture is
 * destroyed, so the form must outlive it. PushClip and PopClip have to be paired, since they work
 * on the device context's stack of saved states.
 */
#include "win32/gdi_canvas.h"

#include <cstdint>
#include <vector>

#include "bitmap.h"
#include "win32/form_window.h"
#include "win32/gdi.h"
#include "win32/guard.h"
#include "win32/wide_text.h"

namespace win32_backend {

namespace {

// GDI leaves out a RECT's right and bottom edges: left 10 and width 5 give right 15, which covers
// columns 10 to 14.
RECT ToRect(const TRect& r) {
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

// A device-independent bitmap: its header with the colour table, and its rows; with a
// palette, the form realises it for as long as the bitmap lives.
class DeviceIndependentBitmap : public PreparedBitmap {
  public:
    DeviceIndependentBitmap(const TBitmap& bitmap, bool indexed, FormWindow& form);
    ~DeviceIndependentBitmap() override;
    DeviceIndependentBitmap(const DeviceIndependentBitmap&) = delete;
    DeviceIndependentBitmap& operator=(const DeviceIndependentBitmap&) = delete;

    void Draw(HDC dc, int x, int y) const;

  private:
    void MakePalette(const std::vector<TRGB>& colors);

    FormWindow& form_;
    int width_, height_;
    std::vector<std::uint8_t> header_;
    std::vector<std::uint8_t> rows_;
    HPALETTE palette_ = nullptr;
};

DeviceIndependentBitmap::DeviceIndependentBitmap(const TBitmap& bitmap, bool indexed,
                                                 FormWindow& form)
    : form_(form), width_(bitmap.Width()), height_(bitmap.Height()) {
    const auto& colors = bitmap.Palette();
    // A 24-bit bitmap carries its colours in the rows, so its table is empty.
    const std::size_t tableSize = indexed ? colors.size() : 0;
    // The colour table follows the header directly in one block, which is how GDI expects to find
    // it through a BITMAPINFO pointer.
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
    // GDI expects each row to fill a multiple of four bytes. Five pixels of 24 bits take 15 bytes,
    // and (15 + 3) / 4 * 4 gives 16.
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
            // The bytes of a 24-bit pixel lie blue first, then green, then red.
            row[x * 3] = p.b, row[x * 3 + 1] = p.g, row[x * 3 + 2] = p.r;
        }
    }
    if (indexed) MakePalette(colors);
}

void DeviceIndependentBitmap::MakePalette(const std::vector<TRGB>& colors) {
    // LOGPALETTE already includes one entry, so the buffer is one entry larger than the colours
    // need.
    std::vector<std::uint8_t> logical(sizeof(LOGPALETTE) + colors.size() * sizeof(PALETTEENTRY));
    auto& palette = *reinterpret_cast<LOGPALETTE*>(logical.data());
    palette.palVersion = 0x300;
    palette.palNumEntries = static_cast<WORD>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        palette.palPalEntry[i] = {colors[i].r, colors[i].g, colors[i].b, 0};
    palette_ = CreatePalette(&palette);
    // The form only borrows the handle; the destructor takes it back and deletes it.
    form_.SetPalette(palette_);
}

DeviceIndependentBitmap::~DeviceIndependentBitmap() {
    // Only an indexed bitmap makes a palette; a 24-bit one leaves the form's palette alone.
    if (!palette_) return;
    // The form has to give up the palette before it is deleted, or it would keep a dead handle.
    form_.SetPalette(nullptr);
    DeleteObject(palette_);
}

void DeviceIndependentBitmap::Draw(HDC dc, int x, int y) const {
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                      static_cast<UINT>(height_), rows_.data(),
                      reinterpret_cast<const BITMAPINFO*>(header_.data()), DIB_RGB_COLORS);
}

}  // namespace

void GdiCanvas::FillRect(const TRect& r, TColor color) {
    const RECT area = ToRect(r);
    ::FillRect(dc_, &area, BrushFor(color));
}

void GdiCanvas::FrameRect(const TRect& r, TColor color) {
    const RECT area = ToRect(r);
    ::FrameRect(dc_, &area, BrushFor(color));
}

// Each of the edge's two lines `lineWidth` times, each inside the last.
void GdiCanvas::RaisedEdge(const TRect& r, int lineWidth) {
    RECT area = ToRect(r);
    // With a lineWidth of 2 the outer line takes the rings 0 and 1 pixels in, the inner line those
    // 2 and 3 pixels in.
    for (const UINT line : {UINT{BDR_RAISEDOUTER}, UINT{BDR_RAISEDINNER}})
        for (int i = 0; i < lineWidth; ++i) {
            DrawEdge(dc_, &area, line, BF_RECT);
            InflateRect(&area, -1, -1);
        }
}

// The system's dotted rectangle `lineWidth` times, each inside the last.
void GdiCanvas::FocusRect(const TRect& r, int lineWidth) {
    RECT area = ToRect(r);
    for (int i = 0; i < lineWidth; ++i) {
        // The system draws this rectangle by XOR, so a second call on the same area would erase
        // it; the shrinking keeps the rings apart.
        DrawFocusRect(dc_, &area);
        InflateRect(&area, -1, -1);
    }
}

void GdiCanvas::SetPixel(TPoint at, TRGB color) {
    SetPixelV(dc_, at.x, at.y, RGB(color.r, color.g, color.b));
}

void GdiCanvas::Text(TPoint at, const TFont& font, std::string_view text) {
    // Font, background mode and colour are set on each call, so the text does not depend on what
    // was drawn before or on a state PopClip brought back.
    SelectObject(dc_, FontFor(font));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, ToColorRef(font.Color));
    const auto wide = ToWide(text);
    // The length counts UTF-16 units of the converted text, not bytes of the original.
    TextOutW(dc_, at.x, at.y, wide.c_str(), static_cast<int>(wide.size()));
}

TSize GdiCanvas::TextExtent(const TFont& font, std::string_view text) {
    return MeasureText(dc_, font, text);
}

std::unique_ptr<PreparedBitmap> GdiCanvas::Prepare(const TBitmap& bitmap, bool withPalette) {
    return std::make_unique<DeviceIndependentBitmap>(bitmap, withPalette, form_);
}

void GdiCanvas::Draw(const PreparedBitmap& bitmap, TPoint at) {
    // The cast is unchecked: the bitmap must come from this class's Prepare.
    static_cast<const DeviceIndependentBitmap&>(bitmap).Draw(dc_, at.x, at.y);
}

void GdiCanvas::PushClip(const TRect& r) {
    // Saves the whole state of the device context, not just the clip. The new area is intersected
    // with the current one, so nested clips can only shrink.
    SaveDC(dc_);
    IntersectClipRect(dc_, r.left, r.top, r.left + r.width, r.top + r.height);
}

void GdiCanvas::PopClip() {
    // -1 means the most recently saved state, so each call undoes the latest PushClip still open.
    RestoreDC(dc_, -1);
}

void GdiCanvas::ReportAfterPainting(std::exception_ptr error) {
    ReportAfterPaint(form_.Handle(), std::move(error));
}

}  // namespace win32_backend
