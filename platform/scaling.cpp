#include "scaling.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// value * numerator / denominator in 64 bits, rounded half away from zero.
std::int64_t Scale(std::int64_t value, int numerator, int denominator) {
    std::int64_t product = value * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    return product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
}

// Coordinates of a layout far outside any screen end at the limits of int, not wrapped.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

int MulDivRounded(int value, int numerator, int denominator) {
    return Saturate(Scale(value, numerator, denominator));
}

TRect ScaleRect(const TRect& rect, int measured, int designed) {
    // Edges in 64 bits, held within int, so that left + width never passes the limit.
    const int left = Saturate(Scale(rect.left, measured, designed));
    const int top = Saturate(Scale(rect.top, measured, designed));
    const int right = Saturate(Scale(std::int64_t{rect.left} + rect.width, measured, designed));
    const int bottom = Saturate(Scale(std::int64_t{rect.top} + rect.height, measured, designed));
    return {left, top, Saturate(std::int64_t{right} - left), Saturate(std::int64_t{bottom} - top)};
}
