#pragma once
// The icon a top-level window hands the window manager (_NET_WM_ICON), checked against the
// program's own icon: the X11 program and kelmarus.exe under Wine both pass.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "embedded_resources.h"
#include "icon.h"
#include "running_window.h"

// The program's icon as its resources hold it.
inline const TIcon& ProgramIcon() {
    static const TIcon icon = [] {
        TIcon read;
        read.LoadFromBytes(FindResource("mainicon.ico"));
        return read;
    }();
    return icon;
}

// The widths of the images _NET_WM_ICON holds, one after another, each as its width and
// height and then its ARGB pixels.
inline std::vector<int> IconWidths(const std::vector<unsigned long>& values) {
    std::vector<int> widths;
    for (std::size_t at = 0; at + 2 <= values.size(); at += 2 + values[at] * values[at + 1])
        widths.push_back(static_cast<int>(values[at]));
    return widths;
}

// Expects the images to be the program icon's of `sizes`, in that order, pixel for pixel:
// the icon's colour, opaque, where it is opaque, and alpha 0 where it is not. The icons may
// come a moment after the window's first frame (kelmarus.exe sets them then).
inline void ExpectWindowIcons(Display* display, WindowId window, const std::vector<int>& sizes) {
    std::optional<std::vector<unsigned long>> property;
    wait_until([&] {
        property = cardinal_property(display, window, "_NET_WM_ICON");
        return property && IconWidths(*property) == sizes;
    });
    ASSERT_TRUE(property);
    const auto& values = *property;
    std::vector<int> found;
    for (std::size_t at = 0; at + 2 <= values.size();) {
        const int width = static_cast<int>(values[at]), height = static_cast<int>(values[at + 1]);
        at += 2;
        ASSERT_LE(at + std::size_t(width) * height, values.size()) << "a cut image";
        found.push_back(width);
        const TBitmap& drawn = ProgramIcon().ImageFor(width);
        ASSERT_EQ(drawn.Width(), width) << "the icon has no image of this width";
        ASSERT_EQ(drawn.Height(), height) << width;
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t argb = values[at + std::size_t(y) * width + x] & 0xFFFFFFFFu;
                const TRGB colour = drawn.Pixel(x, y);
                const std::uint32_t opaque = 0xFF000000u | std::uint32_t{colour.r} << 16 |
                                             std::uint32_t{colour.g} << 8 | colour.b;
                wrong += drawn.Opaque(x, y) ? argb != opaque : (argb >> 24) != 0;
            }
        EXPECT_EQ(wrong, 0) << "pixels unlike the icon's in the " << width << " pixel image";
        at += std::size_t(width) * height;
    }
    EXPECT_EQ(found, sizes);
}
