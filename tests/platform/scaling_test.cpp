#include "scaling.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(MulDiv, RoundsHalfAwayFromZero) {
    struct Case {
        int value, numerator, denominator, expected;
    } cases[] = {
        {-11, 14, 13, -12},
        {11, 14, 13, 12},
        {13, 1, 2, 7},
        {-13, 1, 2, -7},
        {12, 1, 2, 6},
        {5, -1, 2, -3},
        {5, 1, -2, -3},
        {0, 16, 13, 0},
        {2000000000, 3, 4, 1500000000},  // the product needs more than 32 bits
        {2000000000, 16, 13, INT_MAX},   // beyond int: held at the limit, not wrapped
        {-2000000000, 16, 13, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MulDivRounded(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(ScaleRect, MovesEdgesAndDerivesSizesAtAnotherTextHeight) {
    struct Case {
        TRect rect;
        int measured;
        TRect expected;
    } cases[] = {
        {{16, 56, 153, 21}, 13, {16, 56, 153, 21}},    // the design height: unchanged
        {{16, 56, 153, 21}, 16, {20, 69, 188, 26}},    // right 169 -> 208, bottom 77 -> 95
        {{184, 56, 161, 21}, 16, {226, 69, 199, 26}},  // right 345 -> 425
        {{192, 112, 75, 25}, 14, {207, 121, 81, 27}},  // right 267 -> 288, bottom 137 -> 148
        {{0, 0, 636, 160}, 10, {0, 0, 489, 123}},      // smaller text shrinks
    };
    for (const auto& c : cases) {
        const auto scaled = ScaleRect(c.rect, c.measured, 13);
        EXPECT_EQ(scaled, c.expected) << "measured " << c.measured << ": " << scaled.left << ","
                                      << scaled.top << " " << scaled.width << "x" << scaled.height;
    }
}

TEST(ScaleRect, ControlsThatTouchedStillTouch) {
    // Side by side and one above the other at design time; the scaled edges stay shared.
    const TRect a{7, 5, 33, 17}, b{40, 5, 29, 17}, c{7, 22, 33, 9};
    for (const int measured : {11, 14, 15, 16, 17, 20}) {
        const auto sa = ScaleRect(a, measured, 13), sb = ScaleRect(b, measured, 13),
                   sc = ScaleRect(c, measured, 13);
        EXPECT_EQ(sa.left + sa.width, sb.left) << measured;
        EXPECT_EQ(sa.top + sa.height, sc.top) << measured;
    }
}

TEST(ScaleRect, EdgesBeyondIntAreHeldAtTheLimit) {
    // A right edge past INT_MAX at design time: computed wide, then held at the limit.
    const auto scaled = ScaleRect({2147483600, 0, 100, 10}, 16, 13);
    EXPECT_EQ(scaled.left, INT_MAX);
    EXPECT_EQ(scaled.width, 0);
    EXPECT_EQ(scaled.height, 12);
}

}  // namespace
