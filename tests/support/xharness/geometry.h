// Plain value types shared by the harness: rectangles in root-window
// coordinates and 8-bit RGB colours.
#pragma once

#include <compare>
#include <cstdint>
#include <ostream>

namespace xharness {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(const Rect& inner) const {
        return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width &&
               inner.y + inner.height <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
    // "x,y widthxheight", as a failed check prints it.
    friend std::ostream& operator<<(std::ostream& out, const Rect& r) {
        return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

}  // namespace xharness
