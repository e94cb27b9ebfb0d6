/*
 * Turns the model's colours and fonts into GDI handles and measures text with them. BrushFor and
 * FontFor keep what they make in static maps and hand the same handle to every caller that asks
 * for the same thing, so a caller must not delete it.
 */
#include "win32/gdi.h"

#include <map>
#include <tuple>

#include "win32/wide_text.h"

namespace win32_backend {

COLORREF ToColorRef(TColor color) {
    // System colours are the running system's, as its own controls draw them.
    if (color & clSystemColor) return GetSysColor(static_cast<int>(color & ~clSystemColor));
    const auto rgb = ColorToRGB(color);
    return RGB(rgb.r, rgb.g, rgb.b);
}

HBRUSH BrushFor(TColor color) {
    static std::map<COLORREF, HBRUSH> brushes;
    // Keyed by the resolved colour: after a system colour changes, the next call finds or makes
    // another brush instead of returning the old one.
    const auto ref = ToColorRef(color);
    auto& brush = brushes[ref];
    if (!brush) brush = CreateSolidBrush(ref);
    return brush;
}

HFONT FontFor(const TFont& font) {
    using Key = std::tuple<std::string, int, bool, bool, bool, bool, int>;
    static std::map<Key, HFONT> fonts;
    const Key key{font.Name,         font.Height,          font.Style.bold,
                  font.Style.italic, font.Style.underline, font.Style.strikeOut,
                  font.Charset};
    // A new key starts with a null handle, which marks a font not made yet.
    auto& handle = fonts[key];
    if (handle) return handle;
    LOGFONTW description{};
    // In LOGFONT a negative height is that of the characters, a positive one that of the whole
    // cell.
    description.lfHeight = font.Height;
    description.lfWeight = font.Style.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.Style.italic;
    description.lfUnderline = font.Style.underline;
    description.lfStrikeOut = font.Style.strikeOut;
    description.lfCharSet = static_cast<BYTE>(font.Charset);
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const auto face = ToWide(font.Name);
    // LF_FACESIZE is 32 with the terminating null, so a longer name is cut to 31 characters.
    lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
    handle = CreateFontIndirectW(&description);
    // The stock font is cached under the key too, so a description that failed is not tried again.
    if (!handle) handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return handle;
}

TSize MeasureText(HDC dc, const TFont& font, std::string_view text) {
    const auto old = SelectObject(dc, FontFor(font));
    const auto wide = ToWide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    // Puts the caller's font back, leaving the DC as it was found.
    SelectObject(dc, old);
    return {size.cx, size.cy};
}

}  // namespace win32_backend
