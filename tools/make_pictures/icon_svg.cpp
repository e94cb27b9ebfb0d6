/*
 * Computes the heart's outline from two circles and a tip, formats it and the shine as path data,
 * and joins these with the zig-zag into one SVG text. Coordinates follow SVG, with y pointing
 * down, so smaller y is higher and angles grow clockwise.
 */
#include "icon_svg.h"

#include <cmath>
#include <cstdio>

namespace {

struct Point {
    double x, y;
};

// Where the pixel-art icons have them, in units of the 32 x 32 drawing.
constexpr Point kLeftLobe{9.5, 10.0}, kRightLobe{22.5, 10.0};
constexpr double kLobeRadius = 7.6;
constexpr Point kTip{16.0, 28.5};
constexpr Point kZigZag[] = {{1.0, 31.5}, {7.5, 18.5},  {10.0, 20.5},
                             {15.5, 9.5}, {19.5, 11.8}, {26.5, -0.5}};
constexpr double kZigZagWidth = 2.0;
// The shine on the left lobe: an arc inside its rim.
constexpr double kShineRadius = 5.3, kShineFrom = 3.3, kShineTo = 4.5;  // radians

// Where the line from the tip touches a lobe on its outer side (side -1 left, +1 right).
Point Touching(Point centre, int side) {
    // The tangent leaves the line from tip to centre at the angle asin(radius / distance), and
    // Pythagoras gives its length. For the left lobe the distance is 19.61 and the length 18.08,
    // which puts the point near (3.87, 15.10). The tip must lie outside the circle, or asin has no
    // result.
    const double dx = centre.x - kTip.x, dy = centre.y - kTip.y;
    const double distance = std::hypot(dx, dy);
    const double angle = std::atan2(dy, dx) + side * std::asin(kLobeRadius / distance);
    const double length = std::sqrt(distance * distance - kLobeRadius * kLobeRadius);
    return {kTip.x + length * std::cos(angle), kTip.y + length * std::sin(angle)};
}

// Output beyond 255 characters is cut off, so long texts are joined from several calls. A %s needs
// a C string, not a std::string.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

std::string MainIconSvg() {
    const Point left = Touching(kLeftLobe, -1), right = Touching(kRightLobe, 1);
    const double half = (kRightLobe.x - kLeftLobe.x) / 2;
    // The upper of the two points where the circles cross: 10 - sqrt(7.6 * 7.6 - 6.5 * 6.5) gives
    // (16, 6.06). The lobes must share one y and overlap for this to hold.
    const Point notch{kLeftLobe.x + half,
                      kLeftLobe.y - std::sqrt(kLobeRadius * kLobeRadius - half * half)};
    // Each lobe's arc runs clockwise over its top and spans more than half its circle.
    const std::string heart =
        Format("M%.3f,%.3f A%.1f,%.1f 0 1 1 %.3f,%.3f A%.1f,%.1f 0 1 1 %.3f,%.3f L%.1f,%.1f Z",
               left.x, left.y, kLobeRadius, kLobeRadius, notch.x, notch.y, kLobeRadius, kLobeRadius,
               right.x, right.y, kTip.x, kTip.y);
    const Point from{kLeftLobe.x + kShineRadius * std::cos(kShineFrom),
                     kLeftLobe.y + kShineRadius * std::sin(kShineFrom)};
    const Point to{kLeftLobe.x + kShineRadius * std::cos(kShineTo),
                   kLeftLobe.y + kShineRadius * std::sin(kShineTo)};
    // The arc spans 4.5 - 3.3 = 1.2 radians, less than half a circle, hence the large-arc flag 0.
    const std::string shine = Format("M%.3f,%.3f A%.1f,%.1f 0 0 1 %.3f,%.3f", from.x, from.y,
                                     kShineRadius, kShineRadius, to.x, to.y);
    std::string zigzag;
    for (const Point& p : kZigZag)
        zigzag += Format("%s%.1f,%.1f", zigzag.empty() ? "" : " ", p.x, p.y);

    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
        "viewBox=\"0 0 32 32\">\n";
    svg += "  <path d=\"" + heart + "\" fill=\"#ff0000\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    svg += "  <path d=\"" + shine +
           "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.2\" stroke-linecap=\"round\"/>\n";
    // Later elements cover earlier ones, so the zig-zag comes last. Without fill="none" SVG would
    // fill the area between its points with black.
    svg += "  <polyline points=\"" + zigzag +
           "\" fill=\"none\" stroke=\"#ffff00\" stroke-linejoin=\"round\" " +
           Format("stroke-width=\"%.1f\"/>\n", kZigZagWidth);
    return svg + "</svg>\n";
}
