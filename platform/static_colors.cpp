/*
 * Scans the whole table on each call and keeps no state.
 */
#include "static_colors.h"

std::size_t NearestStaticColor(TRGB color) {
    std::size_t best = 0;
    int bestDistance = 0;
    for (std::size_t i = 0; i < kStaticColors.size(); ++i) {
        const auto& c = kStaticColors[i];
        const int dr = c.r - color.r, dg = c.g - color.g, db = c.b - color.b;
        const int distance = dr * dr + dg * dg + db * db;
        // {200, 0, 0} is 5184 from entry 1 but 3025 from entry 13, so 13 wins.
        if (i == 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}
