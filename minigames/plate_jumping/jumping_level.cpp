/*
 * Holds the difficulty table; each row lists its values in the order of JumpingLevel's fields.
 */
#include "minigames/plate_jumping/jumping_level.h"

#include <algorithm>

namespace tenfold {

JumpingLevel JumpingLevelFor(int level) {
    switch (level) {
    case 1:
        return {3, 3, 1, 3, 3, 2, {{{0, 4, 16}, {16, 4, 0}, {-16, 4, 0}}}};
    case 2:
        return {4, 3, 2, 3, 3, 2, {{{0, 4, 16}, {20, 4, 0}, {-20, 4, 0}}}};
    case 3:
        return {4, 4, 2, 4, 4, 3, {{{0, 4, 20}, {20, 4, 0}, {-20, 4, 0}}}};
    case 4:
        return {4, 5, 3, 5, 5, 3, {{{0, 4, 24}, {20, 4, 0}, {-20, 4, 0}}}};
    default:
        return {5, 5, 3, 5, 5, 4, {{{0, 4, 24}, {24, 4, 0}, {-24, 4, 0}}}};
    }
}

int PlatesShownPerFlash(int plates, int decrease, int round) {
    // With 16 plates and a decrease of 3, round 2 shows 10; round 5 would give 1 and is raised to
    // 3.
    return std::max(3, plates - decrease * round);
}

} // namespace tenfold
