/*
 * Captures parts of the root window and compares or counts their pixels. A capture clips the area
 * to the screen, copies the server's raw values row by row, then turns them into RGB, by the
 * visual's masks where it has them and through a colormap otherwise. Both lists go into one Image
 * in the same order, so one index serves both. Areas given to the image's own methods are clipped
 * in the same way, so they may reach past its edges.
 */
#include "xharness/image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <iostream>
#include <map>

#include "xharness/process.h"
#include "xharness/wait.h"

namespace xharness {
namespace {

// The 8-bit channels widen to int before the subtraction, so 10 - 250 is -240 and not a wrapped
// value.
bool close_to(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The far edges are clamped from x0 and y0 upwards, so a size never goes negative and an area
// wholly outside becomes empty. For example, {-5, 10, 20, 10} in a 100x15 image gives {0, 10, 15,
// 5}.
Rect clip(Rect area, int width, int height) {
    const int x0 = std::clamp(area.x, 0, width);
    const int y0 = std::clamp(area.y, 0, height);
    const int x1 = std::clamp(area.x + area.width, x0, width);
    const int y1 = std::clamp(area.y + area.height, y0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// One channel of a TrueColor pixel, scaled to 0..255.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // Without this, an empty mask would lead to a shift by the full width of the type and a
    // division by zero.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    // With mask 0xF800 the shift is 11 and max is 31, so pixel 0x8000 gives 16 * 255 / 31 = 131. A
    // full channel gives exactly 255.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

// A program can have its own colormap installed, and then the default one would give the wrong
// colours. The first installed map is used, the default one if none is listed.
Colormap installed_colormap(Display* display) {
    int count = 0;
    Colormap* maps = XListInstalledColormaps(display, DefaultRootWindow(display), &count);
    Colormap result = DefaultColormap(display, DefaultScreen(display));
    if (maps && count > 0) result = maps[0];
    if (maps) XFree(maps);
    return result;
}

}  // namespace

// Both vectors must hold width * height entries, row by row from the top, as index() expects.
Image::Image(int width, int height, std::vector<Rgb> pixels, std::vector<unsigned long> raw)
    : width_(width), height_(height), pixels_(std::move(pixels)), raw_(std::move(raw)) {}

int Image::count(Rgb colour, int tolerance, Rect area) const {
    const Rect a = clip(area, width_, height_);
    int n = 0;
    for (int y = a.y; y < a.y + a.height; ++y)
        for (int x = a.x; x < a.x + a.width; ++x) n += close_to(pixel(x, y), colour, tolerance);
    return n;
}

std::set<Rgb> Image::distinct_colours() const {
    return {pixels_.begin(), pixels_.end()};
}

// Two colormap indices can show the same colour, so this set can be larger than that of the
// colours.
std::set<unsigned long> Image::distinct_raw() const {
    return {raw_.begin(), raw_.end()};
}

// The result's (0, 0) is the corner of the clipped area: cropping from x = -5 starts at column 0,
// not five columns to its left.
Image Image::crop(Rect area) const {
    const Rect a = clip(area, width_, height_);
    std::vector<Rgb> pixels;
    std::vector<unsigned long> raw;
    pixels.reserve(static_cast<std::size_t>(a.width) * a.height);
    raw.reserve(pixels.capacity());
    for (int y = a.y; y < a.y + a.height; ++y)
        for (int x = a.x; x < a.x + a.width; ++x) {
            pixels.push_back(pixel(x, y));
            // The local vector hides the method of the same name, hence this->.
            raw.push_back(this->raw(x, y));
        }
    return Image(a.width, a.height, std::move(pixels), std::move(raw));
}

bool Image::save_png(const std::string& path) const {
    // ImageMagick turns a binary PPM on its stdin into the PNG.
    std::string ppm = "P6\n" + std::to_string(width_) + " " + std::to_string(height_) + "\n255\n";
    ppm.reserve(ppm.size() + pixels_.size() * 3);
    for (Rgb p : pixels_) {
        ppm.push_back(static_cast<char>(p.r));
        ppm.push_back(static_cast<char>(p.g));
        ppm.push_back(static_cast<char>(p.b));
    }
    // A convert that cannot be run, fails or takes over 30 seconds ends in false, so an exception
    // derived from std::exception does not leave this method.
    try {
        Process convert("", {"convert", "ppm:-", "png:" + path},
                        LaunchOptions().with_input(ppm).capturing_output());
        const auto status = convert.wait_exit(30s);
        if (status && status->exited_cleanly()) return true;
        std::cerr << "cannot save " << path << ": " << convert.output() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "cannot save " << path << ": " << e.what() << '\n';
    }
    return false;
}

Image capture(Display* display, Rect area) {
    const int screen = DefaultScreen(display);
    const Rect a = clip(area, DisplayWidth(display, screen), DisplayHeight(display, screen));
    // XGetImage with a zero size is a protocol error, which by default ends the program.
    if (a.width == 0 || a.height == 0) return Image(a.width, a.height, {}, {});
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), a.x, a.y, static_cast<unsigned>(a.width),
                  static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!image) return Image(0, 0, {}, {});
    std::vector<unsigned long> raw;
    raw.reserve(static_cast<std::size_t>(a.width) * a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) raw.push_back(XGetPixel(image, x, y));
    // The raw values are already copied out, so the XImage can go before the conversion.
    XDestroyImage(image);

    std::vector<Rgb> pixels;
    pixels.reserve(raw.size());
    const Visual* visual = DefaultVisual(display, screen);
    if (visual->c_class == TrueColor || visual->c_class == DirectColor) {
        for (unsigned long p : raw)
            pixels.push_back({channel(p, visual->red_mask), channel(p, visual->green_mask),
                              channel(p, visual->blue_mask)});
    } else {
        // Each distinct index is looked up once.
        std::map<unsigned long, Rgb> colours;
        // emplace leaves a present key alone, so repeated pixels add nothing. The query below then
        // holds at most 256 entries on an 8-bit screen, sent in one call.
        for (unsigned long p : raw) colours.emplace(p, Rgb{});
        std::vector<XColor> query;
        for (const auto& entry : colours)
            query.push_back(XColor{
                .pixel = entry.first, .red = 0, .green = 0, .blue = 0, .flags = 0, .pad = 0});
        XQueryColors(display, installed_colormap(display), query.data(),
                     static_cast<int>(query.size()));
        // XColor channels have 16 bits; the high byte is kept, so 0xFFFF becomes 255 and 0x8080
        // becomes 128.
        for (const XColor& c : query)
            colours[c.pixel] = {static_cast<std::uint8_t>(c.red >> 8),
                                static_cast<std::uint8_t>(c.green >> 8),
                                static_cast<std::uint8_t>(c.blue >> 8)};
        for (unsigned long p : raw) pixels.push_back(colours[p]);
    }
    return Image(a.width, a.height, std::move(pixels), std::move(raw));
}

Image capture_screen(Display* display) {
    const int screen = DefaultScreen(display);
    return capture(display, {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)});
}

int count_differences(const Image& a, const Image& b, int tolerance) {
    // Pixels cannot be paired here, so the larger area is the answer: 4x4 against 2x3 gives 16.
    if (a.width() != b.width() || a.height() != b.height())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += !close_to(a.pixel(x, y), b.pixel(x, y), tolerance);
    return n;
}

}  // namespace xharness
