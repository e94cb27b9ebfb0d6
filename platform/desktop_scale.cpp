/*
 * Turns a DPI into a scale and derives device sizes from logical ones, and back for measured text.
 * Both factories end in the same clamp, so dpi_ stays between 96 and 384 and is never zero as a
 * divisor.
 */
#include "desktop_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scaling.h"

DesktopScale DesktopScale::FromDpi(int dpi) {
    return DesktopScale(std::clamp(dpi, kDesignDpi, kMaxDpi));
}

DesktopScale DesktopScale::FromXftDpi(double dpi) {
    // Written as a negation so that NaN, which fails every comparison, is caught too.
    if (!(dpi > 0) || !std::isfinite(dpi)) return {};
    // An eighth of 96 dpi is 12 dpi.
    const double eighths = std::round(std::min(dpi, double{kMaxDpi}) / 12);
    // For example 109 / 12 rounds to 9, which gives 108 dpi, a scale of 1.125.
    return FromDpi(static_cast<int>(eighths) * 12);
}

int DesktopScale::Length(int logical) const {
    return MulDivRounded(logical, dpi_, kDesignDpi);
}

TPoint DesktopScale::Point(TPoint logical) const {
    return {Length(logical.x), Length(logical.y)};
}

TSize DesktopScale::Size(TSize logical) const {
    return {Length(logical.width), Length(logical.height)};
}

TRect DesktopScale::Rect(const TRect& logical) const {
    return ScaleRect(logical, dpi_, kDesignDpi);
}

TFont DesktopScale::Font(const TFont& logical) const {
    TFont device = logical;
    device.Height = Length(logical.Height);
    return device;
}

int DesktopScale::LogicalTextHeight(int device, const TFont& logical) const {
    const int made = std::abs(Length(logical.Height)), asked = std::abs(logical.Height);
    if (made == 0 || asked == 0) return MulDivRounded(device, kDesignDpi, dpi_);
    // With a font height of 11 at 108 dpi the device font is 12 high; a measured 15 gives 15 * 11
    // / 12 = 13.75, so 14, where dividing by 1.125 would give 13.
    return MulDivRounded(device, asked, made);
}

TSize DesktopScale::LogicalExtent(TSize device) const {
    const auto up = [&](int length) {
        // Adding dpi_ - 1 rounds up: 10 device pixels at 108 dpi are 8.9 logical ones and become
        // 9. The 64-bit product cannot overflow.
        return static_cast<int>((std::int64_t{length} * kDesignDpi + dpi_ - 1) / dpi_);
    };
    return {up(device.width), up(device.height)};
}

int DesktopScale::LineWidth() const {
    return Length(1);
}

int DesktopScale::PixelBlock() const {
    return dpi_ / kDesignDpi;
}

TRect DesktopScale::PixelArtRect(const TRect& logical) const {
    const auto area = Rect(logical);
    const int block = PixelBlock();
    const int width = logical.width * block, height = logical.height * block;
    // At 144 dpi a 16-pixel glyph has a 24-pixel area but a block of 1, so it stays 16 wide and
    // starts 4 pixels in.
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width,
            height};
}

DesktopScale::JpegDecoding DesktopScale::JpegDecodingFor(TSize size) const {
    // M/8 at or above s = dpi / 96 is M = ceil(dpi / 12); libjpeg goes up to 16/8.
    const int eighths = std::min((dpi_ + 11) / 12, 16);
    return {eighths, Size(size)};
}
