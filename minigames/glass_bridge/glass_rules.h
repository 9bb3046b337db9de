#pragma once
// How the glass level counter shapes the bridge and its opening show.
#include <vector>

#include "engine/core/random.h"

namespace tenfold {

struct BridgeShape {
    int rows = 6;    // the last one is the final row
    int columns = 2; // 2, or 3 from glass level 4 on
    int rowsAdded = 0;
};

// Glass levels below 1 (a tampered store) play as level 1.
int GlassLevel(int storedLevel);
BridgeShape BridgeFor(int glassLevel, int baseRows = 6);
// Seconds each row stays lit in the opening show.
float ShowSeconds(int glassLevel, float dificultLevel = 0.05f);
// The safe column of each of `rows` rows, each next to the one before, starting from the
// middle; column 2 only from glass level 5 on.
std::vector<int> DrawSafeChain(engine::Random& random, int rows, int glassLevel);

} // namespace tenfold
