#include "hearts_background.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kSqrtHalf = 0.70710678118654752;
constexpr int kSamplesPerAxis = 4;  // 16 samples per pixel smooth the edges

struct Colour {
    double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double f) {
    return {c.r * f, c.g * f, c.b * f};
}

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

const Colour kFieldTop{255, 146, 204};
const Colour kFieldBottom{252, 118, 186};
const Colour kHeartEdge{196, 6, 98};
const Colour kHeartCentre{236, 34, 132};
const Colour kHeartGloss{255, 150, 206};
const Colour kOutline{255, 226, 240};
constexpr double kOutlineWidth = 1.3;
constexpr double kShadowDx = 2.0, kShadowDy = 3.0, kShadowDepth = 0.13;

// A 64-bit linear congruential generator (Knuth's MMIX constants): fixed seed, same
// sequence on every run.
class Lcg {
  public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    double Uniform(double low, double high) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }

  private:
    std::uint64_t state_;
};

// A heart made of a square standing on its corner with two half-discs on its upper
// edges; width = side * (1 + 1/sqrt 2). Distances are in pixels, negative inside.
struct Heart {
    double cx, cy;    // centre of the bounding box
    double side;      // of the square
    double cos, sin;  // of the tilt
    double tint;      // 0..1, small per-heart variation of the fill

    double Reach() const { return side * 1.1; }

    // Point in the heart's own frame, y pointing up, origin at the square's centre.
    void ToLocal(double x, double y, double& lx, double& ly) const {
        const double dx = x - cx, dy = y - cy;
        const double half_diagonal = side * kSqrtHalf;
        lx = cos * dx + sin * dy;
        ly = -(-sin * dx + cos * dy) + (side - half_diagonal) / 4;
    }

    // `blend` > 0 rounds the seams where square and lobes meet; the inside shading
    // uses it, the outline does not.
    double Distance(double lx, double ly, double blend = 0) const {
        const double half = side / 2, h = side * kSqrtHalf;
        // The square, turned by 45 degrees into its own axes.
        const double qx = std::abs((lx + ly) * kSqrtHalf) - half;
        const double qy = std::abs((ly - lx) * kSqrtHalf) - half;
        const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
        const double square = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
        const double ax = std::abs(lx) - h / 2, ay = ly - h / 2;  // lobes are mirror images
        const double lobe = std::sqrt(ax * ax + ay * ay) - half;
        const double k = std::max(blend - std::abs(square - lobe), 0.0);
        return std::min(square, lobe) - (blend > 0 ? k * k / (4 * blend) : 0.0);
    }

    Colour Fill(double lx, double ly) const {
        const double depth =
            SmoothStep(0, side * 0.3, -Distance(lx, ly, side * 0.6) - kOutlineWidth);
        Colour c = Mix(kHeartEdge, kHeartCentre, depth * (0.75 + 0.25 * tint));
        // A soft gloss on the left lobe, as if lit from the upper left.
        const double h = side * kSqrtHalf;
        const double gx = (lx + h / 2 + side * 0.06) / (side * 0.2);
        const double gy = (ly - h / 2 - side * 0.16) / (side * 0.12);
        const double gloss = 1 - SmoothStep(0.2, 1.0, std::sqrt(gx * gx + gy * gy));
        return Mix(c, kHeartGloss, 0.55 * gloss);
    }
};

std::vector<Heart> ScatterHearts(int width, int height) {
    Lcg random(20061978);
    std::vector<Heart> hearts;
    const int rows = 3, per_row = 7;
    const double row_step = static_cast<double>(height) / rows;
    const double column_step = static_cast<double>(width) / per_row;
    for (int row = 0; row < rows; ++row) {
        const bool shifted = row % 2 == 1;
        for (int column = 0; column < per_row - (shifted ? 1 : 0); ++column) {
            Heart heart{};
            heart.cx = column_step * (column + (shifted ? 1.0 : 0.5)) + random.Uniform(-11, 11);
            heart.cy = row_step * (row + 0.5) + random.Uniform(-5, 5);
            heart.side = random.Uniform(45, 55) / (1 + kSqrtHalf);
            const double t = random.Uniform(-0.14, 0.14);  // tan of half the tilt
            heart.cos = (1 - t * t) / (1 + t * t);
            heart.sin = 2 * t / (1 + t * t);
            heart.tint = random.Uniform(0, 1);
            hearts.push_back(heart);
        }
    }
    return hearts;
}

Colour Sample(const std::vector<Heart>& hearts, double x, double y, int height) {
    Colour c = Mix(kFieldTop, kFieldBottom, y / height);
    for (const Heart& heart : hearts) {
        if (std::abs(x - heart.cx) > heart.Reach() || std::abs(y - heart.cy) > heart.Reach())
            continue;
        double lx, ly;
        heart.ToLocal(x - kShadowDx, y - kShadowDy, lx, ly);
        c = Scale(c, 1 - kShadowDepth * (1 - SmoothStep(-2, 3, heart.Distance(lx, ly))));
        heart.ToLocal(x, y, lx, ly);
        const double d = heart.Distance(lx, ly);
        if (d < -kOutlineWidth)
            c = heart.Fill(lx, ly);
        else if (d < 0)
            c = kOutline;
    }
    return c;
}

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
}

}  // namespace

RgbImage PaintHeartsBackground(int width, int height) {
    const std::vector<Heart> hearts = ScatterHearts(width, height);
    Lcg grain(1980);  // a faint paper grain, so the field is not flat as plastic
    RgbImage image{width, height, {}};
    image.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < kSamplesPerAxis; ++sy)
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const Colour s = Sample(hearts, x + (sx + 0.5) / kSamplesPerAxis,
                                            y + (sy + 0.5) / kSamplesPerAxis, height);
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b};
                }
            const double noise = grain.Uniform(-3, 3);
            const Colour pixel = Scale(sum, 1.0 / (kSamplesPerAxis * kSamplesPerAxis));
            image.rgb.push_back(ToByte(pixel.r + noise));
            image.rgb.push_back(ToByte(pixel.g + noise));
            image.rgb.push_back(ToByte(pixel.b + noise));
        }
    }
    return image;
}
