#pragma once
// Analytics event names are built by concatenation: a prefix, "00" or "0" by the size of
// the day, the day, and for most events "_" and the minigame's name.
#include <string>
#include <string_view>

namespace tenfold {

// `base` + "00" when `day` is below `doubleZeroBelow`, else "0", + `day`.
// LevelEvent("WIN_LEVEL_", 4, 10) == "WIN_LEVEL_004". The start event switches to one
// zero from day 9 and every other event from day 10: both thresholds are kept as logged.
std::string LevelEvent(std::string_view base, int day, int doubleZeroBelow = 10);

} // namespace tenfold
