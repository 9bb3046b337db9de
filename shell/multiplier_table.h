#pragma once
// The coins the win screen's multiplier bar offers under its needle.
#include <optional>

namespace tenfold {

// `x` is the needle's local horizontal position. Beyond ±360 there is no amount and the
// bar keeps the one it showed. `doubled` is the table of every tenth game.
std::optional<int> MultiplierAmount(float x, bool doubled);

} // namespace tenfold
