/*
 * Walks the weights, subtracting each from the draw, and picks the index where the remainder
 * reaches zero or less.
 */
#include "shell/weighted_pick.h"

#include <cstdint>

namespace tenfold {

int WeightedPick(std::span<const int> rates, int r) {
    std::int64_t left = r;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        left -= rates[i];
        // With rates {2, 3}, draws 0, 1 and 2 pick index 0; draws 3 and 4 pick index 1.
        if (left <= 0) return static_cast<int>(i);
    }
    return -1;
}

int WeightedPick(std::span<const int> rates, engine::Random& random) {
    std::int64_t total = 0;
    for (int w : rates) total += w;
    const int top = total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
    return WeightedPick(rates, top > 0 ? random.Range(0, top) : 0);
}

} // namespace tenfold
