/*
 * Turns the glass level into the bridge's size, the pace of its opening show and a random safe
 * path, passing the level through GlassLevel each time.
 */
#include "minigames/glass_bridge/glass_rules.h"

#include <algorithm>

namespace tenfold {

int GlassLevel(int storedLevel) {
    return std::max(storedLevel, 1);
}

BridgeShape BridgeFor(int glassLevel, int baseRows) {
    const int level = GlassLevel(glassLevel);
    BridgeShape shape;
    // Level 3 adds 4 rows to two columns. Level 4 would add 6, so it switches to three columns and
    // starts again at 0; from level 7 the extra stays at 6.
    shape.rowsAdded = 2 * level - 2;
    if (shape.rowsAdded > 5) {
        shape.columns = 3;
        shape.rowsAdded = std::min(2 * level - 8, 6);
    }
    shape.rows = baseRows + shape.rowsAdded;
    return shape;
}

float ShowSeconds(int glassLevel, float dificultLevel) {
    return std::max(0.6f - dificultLevel * static_cast<float>(GlassLevel(glassLevel)), 0.1f);
}

std::vector<int> DrawSafeChain(engine::Random& random, int rows, int glassLevel) {
    std::vector<int> chain;
    int prev = 1;
    for (int i = 0; i < rows; ++i) {
        int value = 0;
        // Range leaves out its upper bound, so each draw stays within one column of the last.
        if (prev == 0)
            value = random.Range(0, 2);
        else if (prev == 2)
            value = random.Range(1, 3);
        else
            value = random.Range(0, GlassLevel(glassLevel) >= 5 ? 3 : 2);
        chain.push_back(value);
        prev = value;
    }
    return chain;
}

} // namespace tenfold
