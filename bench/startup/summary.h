#pragma once
// The figures of repeated runs: median, least and greatest.

#include <string>
#include <vector>

struct Summary {
    double median = 0, min = 0, max = 0;
};

// Throws std::invalid_argument for no samples.
Summary Summarize(std::vector<double> samples);

// "12.3 (11.9 .. 14.0)" with the given number of decimals.
std::string Format(const Summary& summary, int decimals);
