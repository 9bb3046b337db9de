#pragma once
// The cycle of level scenes: build indices 1 to 10, the tenth closing a season.
#include "shell/enums.h"

namespace tenfold {

inline constexpr int LEVEL_COUNT = 10;

// Build index of the scene after `level`. Anything outside 1..9 (the tenth scene, or a
// counter that was tampered with) starts the cycle again at 1.
int NextLevelIndex(int level);

// A stored index that names no level scene loads the first one.
int ValidLevelIndex(int level);

// The store key of `stage`'s own level counter ("Save_Glass" for the glass bridge).
const char* StageCounterKey(Stages stage);

// Counts a level of `stage` as passed in the store: the minigame's own counter, the next
// build index and the day.
void AdvanceLevel(Stages stage);

} // namespace tenfold
