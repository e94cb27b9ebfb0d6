/*
 * Sorts its own copy of the samples, leaving the caller's order alone, and reads the figures off
 * it.
 */
#include "summary.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

Summary Summarize(std::vector<double> samples) {
    if (samples.empty()) throw std::invalid_argument("no samples to summarize");
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    // An even count averages the middle two: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, samples.front(), samples.back()};
}

std::string Format(const Summary& summary, int decimals) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f .. %.*f)", decimals, summary.median, decimals,
                  summary.min, decimals, summary.max);
    return text;
}
