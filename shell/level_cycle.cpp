#include "shell/level_cycle.h"

namespace tenfold {

int NextLevelIndex(int level) {
    return level >= 1 && level < LEVEL_COUNT ? level + 1 : 1;
}

int ValidLevelIndex(int level) {
    return level >= 1 && level <= LEVEL_COUNT ? level : 1;
}

} // namespace tenfold
