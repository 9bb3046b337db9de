#pragma once
// The weighted pick of the lucky wheel, with its long-standing quirk: index 0 wins one
// value more than its weight and the last positive weight one value fewer.
#include <span>

#include "engine/core/random.h"

namespace tenfold {

// The index chosen by the draw `r` in 0..sum-1; -1 for no weights (or negative weights
// that never reach the draw).
int WeightedPick(std::span<const int> rates, int r);
// Draws `r` from `random` (0 when the weights sum to 0 or less) and picks.
int WeightedPick(std::span<const int> rates, engine::Random& random);

} // namespace tenfold
