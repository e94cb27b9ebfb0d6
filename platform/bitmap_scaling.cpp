/*
 * Makes a bitmap of another size in two ways. EnlargeBlocks repeats each source pixel and records
 * what was see-through as a mask. Resample averages colours with the weights that Spans works out
 * once per column and once per row, but for an indexed bitmap it picks single source pixels
 * instead.
 */
#include "bitmap_scaling.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

TBitmap EnlargeBlocks(const TBitmap& bitmap, int block) {
    const int w = bitmap.Width() * block, h = bitmap.Height() * block;
    const auto count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<bool> mask;
    mask.reserve(count);
    std::vector<TRGB> pixels;
    std::vector<std::uint8_t> indices;
    if (bitmap.Indexed())
        indices.reserve(count);
    else
        pixels.reserve(count);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Whole division leads back to the source: with a block of 3, target columns 6 to 8
            // all read source column 2.
            const int sx = x / block, sy = y / block;
            mask.push_back(bitmap.Opaque(sx, sy));
            if (bitmap.Indexed())
                indices.push_back(bitmap.Index(sx, sy));
            else
                pixels.push_back(bitmap.Pixel(sx, sy));
        }
    TBitmap enlarged = bitmap.Indexed() ? TBitmap(w, h, std::move(indices), bitmap.Palette())
                                        : TBitmap(w, h, std::move(pixels));
    // Opaque has already weighed mask and transparent colour for every pixel, so the copy needs
    // only this mask and its own transparent setting can stay off.
    enlarged.SetMask(std::move(mask));
    return enlarged;
}

namespace {

// Which source pixels a target pixel covers along one axis, and by how much of each: the
// target's span [i, i+1) is [i * from / to, (i+1) * from / to) in the source.
struct Span {
    int first = 0;
    std::vector<double> weights;  // of first, first + 1, ...; they add up to 1
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        // The cap keeps rounding in the multiplication from carrying the last span past the
        // source's edge.
        const double start = i * step, end = std::min(double(from), (i + 1) * step);
        auto& span = spans[static_cast<std::size_t>(i)];
        span.first = std::min(static_cast<int>(start), from - 1);
        for (int s = span.first; s < from && s < end; ++s) {
            const double covered = std::min(end, s + 1.0) - std::max(start, double(s));
            span.weights.push_back(covered / (end - start));
        }
    }
    return spans;
}

std::uint8_t Channel(double value) {
    // The cast cuts off the fraction, so adding 0.5 first rounds to the nearest: 127.6 becomes
    // 128. The clamp holds 255 + 0.5 at 255.
    return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

}  // namespace

TBitmap Resample(const TBitmap& bitmap, TSize size) {
    const int w = std::max(size.width, 1), h = std::max(size.height, 1);
    const int sw = bitmap.Width(), sh = bitmap.Height();
    // An empty source has no pixel to sample, so it comes back at its own size, whatever was asked
    // for.
    if (sw == 0 || sh == 0) return bitmap;
    const auto count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (bitmap.Indexed()) {
        std::vector<std::uint8_t> indices;
        indices.reserve(count);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                indices.push_back(bitmap.Index(static_cast<int>((x + 0.5) * sw / w),
                                               static_cast<int>((y + 0.5) * sh / h)));
        return TBitmap(w, h, std::move(indices), bitmap.Palette());
    }
    const auto columns = Spans(sw, w), rows = Spans(sh, h);
    std::vector<TRGB> pixels;
    pixels.reserve(count);
    for (const auto& row : rows)
        for (const auto& column : columns) {
            double r = 0, g = 0, b = 0;
            for (std::size_t j = 0; j < row.weights.size(); ++j)
                for (std::size_t i = 0; i < column.weights.size(); ++i) {
                    // The share of the target's area that this source pixel fills. Over both loops
                    // the shares add up to 1, so flat colour keeps its value.
                    const double weight = row.weights[j] * column.weights[i];
                    const auto pixel = bitmap.Pixel(column.first + static_cast<int>(i),
                                                    row.first + static_cast<int>(j));
                    r += weight * pixel.r;
                    g += weight * pixel.g;
                    b += weight * pixel.b;
                }
            pixels.push_back({Channel(r), Channel(g), Channel(b)});
        }
    return TBitmap(w, h, std::move(pixels));
}
