#include "fltk/stop_icon.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fltk/static_palette.h"

namespace fltk_backend {

namespace {

struct TColour {
    double r, g, b;
};

struct TPoint {
    double x, y;
};

// The drawing, in icon pixels with (0, 0) the top left corner of the first pixel.
constexpr TPoint kCentre{15.0, 15.0};
constexpr double kRadius = 14.0;
constexpr double kEdge = 1.25;  // width of the dark rim
constexpr TPoint kShadowOffset{1.5, 1.5};
constexpr double kCrossArm = 6.5;        // from the centre to each end of a bar, per axis
constexpr double kCrossHalfWidth = 2.0;  // bars 4 pixels wide
constexpr int kSamplesPerAxis = 4;       // 16 samples per pixel for the smooth edges

// Maroon, red and white: static colours, exact also on an indexed display.
constexpr TColour kRim{128, 0, 0};
constexpr TColour kRed{255, 0, 0};
constexpr TColour kWhite{255, 255, 255};
constexpr double kShadowDarkness = 0.45;

TColour Mix(TColour a, TColour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

TColour Shadow(TColour background) {
    return Mix(background, {0, 0, 0}, kShadowDarkness);
}

double Distance(TPoint a, TPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double DistanceToSegment(TPoint p, TPoint a, TPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

bool OnCross(TPoint p) {
    const TPoint topLeft{kCentre.x - kCrossArm, kCentre.y - kCrossArm};
    const TPoint bottomRight{kCentre.x + kCrossArm, kCentre.y + kCrossArm};
    const TPoint topRight{kCentre.x + kCrossArm, kCentre.y - kCrossArm};
    const TPoint bottomLeft{kCentre.x - kCrossArm, kCentre.y + kCrossArm};
    return DistanceToSegment(p, topLeft, bottomRight) <= kCrossHalfWidth ||
           DistanceToSegment(p, topRight, bottomLeft) <= kCrossHalfWidth;
}

// The colour at one point, painting shadow, rim, disc and cross in turn.
TColour ColourAt(TPoint p, TColour background) {
    const double fromCentre = Distance(p, kCentre);
    if (fromCentre > kRadius) {
        const TPoint shadowCentre{kCentre.x + kShadowOffset.x, kCentre.y + kShadowOffset.y};
        return Distance(p, shadowCentre) <= kRadius ? Shadow(background) : background;
    }
    if (fromCentre > kRadius - kEdge) return kRim;
    return OnCross(p) ? kWhite : kRed;
}

TColour ToColour(TRGB c) {
    return {double(c.r), double(c.g), double(c.b)};
}

TRGB ToRgb(TColour c) {
    const auto channel = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// The average colour over the samples of a pixel of an icon `size` pixels wide.
TColour PixelColour(int x, int y, TColour background, int size) {
    const double unit = double(kStopIconSize) / size;  // the drawing's pixels to one of ours
    TColour sum{0, 0, 0};
    for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
            const TPoint p{(x + (sx + 0.5) / kSamplesPerAxis) * unit,
                           (y + (sy + 0.5) / kSamplesPerAxis) * unit};
            const TColour c = ColourAt(p, background);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
    }
    constexpr double samples = kSamplesPerAxis * kSamplesPerAxis;
    return {sum.r / samples, sum.g / samples, sum.b / samples};
}

}  // namespace

std::vector<unsigned char> StopIconPixels(TRGB background, int size) {
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const TRGB p = ToRgb(PixelColour(x, y, ToColour(background), size));
            pixels.insert(pixels.end(), {p.r, p.g, p.b});
        }
    }
    return pixels;
}

TStopIcon::TStopIcon(int x, int y, int size) : Fl_Widget(x, y, size, size) {
    clear_visible_focus();
}

void TStopIcon::draw() {
    const Fl_Color background = parent() ? parent()->color() : color();
    if (pixels_.empty() || background != background_) {
        TRGB rgb;
        Fl::get_color(background, rgb.r, rgb.g, rgb.b);
        pixels_ = StopIconPixels(rgb, w());
        background_ = background;
    }
    // Pixel by pixel in the colours the controls draw with: FLTK's image drawing would
    // dither to its own colour cube on an indexed display.
    for (int row = 0; row < h(); ++row)
        for (int column = 0; column < w(); ++column) {
            const auto* p = &pixels_[(static_cast<std::size_t>(row) * w() + column) * 3];
            fl_color(DrawingColor({p[0], p[1], p[2]}));
            fl_point(x() + column, y() + row);
        }
}

}  // namespace fltk_backend
