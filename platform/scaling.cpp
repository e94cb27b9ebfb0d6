#include "scaling.h"

#include <cstdint>

int MulDiv(int value, int numerator, int denominator) {
    std::int64_t product = std::int64_t{value} * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

TRect ScaleRect(const TRect& rect, int measured, int designed) {
    const int left = MulDiv(rect.left, measured, designed);
    const int top = MulDiv(rect.top, measured, designed);
    const int right = MulDiv(rect.left + rect.width, measured, designed);
    const int bottom = MulDiv(rect.top + rect.height, measured, designed);
    return {left, top, right - left, bottom - top};
}
