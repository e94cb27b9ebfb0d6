// Screenshots: a rectangle of the screen as RGB pixels, together with the
// server's raw pixel values (colormap indices on an 8-bit display).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "xharness/geometry.h"
#include "xharness/xdisplay.h"

namespace xharness {

class Image {
  public:
    Image(int width, int height, std::vector<Rgb> pixels, std::vector<unsigned long> raw);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    // Coordinates are relative to the captured rectangle.
    Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }
    unsigned long raw(int x, int y) const { return raw_[index(x, y)]; }

    // Pixels within `area` (clipped to the image) whose every channel is
    // within `tolerance` of `colour`.
    int count(Rgb colour, int tolerance, Rect area) const;
    int count(Rgb colour, int tolerance = 0) const { return count(colour, tolerance, bounds()); }
    std::set<Rgb> distinct_colours() const;
    std::set<unsigned long> distinct_raw() const;
    Image crop(Rect area) const;

    // Writes a PNG for people to look at; false (with the reason on stderr)
    // when that fails.
    bool save_png(const std::string& path) const;

    friend bool operator==(const Image&, const Image&) = default;

  private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
    std::vector<unsigned long> raw_;
};

// What the screen shows in `area` (root coordinates, clipped to the screen).
// At 8 bits per pixel the indices go through the installed colormap.
Image capture(Display* display, Rect area);
// The whole screen.
Image capture_screen(Display* display);

// Number of pixels whose colours differ by more than `tolerance` in some
// channel; images of different sizes differ in every pixel of the larger.
int count_differences(const Image& a, const Image& b, int tolerance = 0);

}  // namespace xharness
