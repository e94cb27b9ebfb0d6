/*
 * Plain values that start at zero; a rectangle holds its extent, so its right edge is left +
 * width.
 */
#pragma once
// Points, sizes and rectangles in pixels.

struct TPoint {
    int x = 0, y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int width = 0, height = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TRect&) const = default;
};
