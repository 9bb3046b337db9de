#include "minigames/marbles/marble_level.h"

namespace tenfold {

MarbleLevel MarbleLevelFor(int level) {
    if (level < 1) level = 1;
    // Far past any real progress the counts would overflow; the table has long stopped growing
    // in what it asks of a player by then.
    if (level > 100000) level = 100000;
    MarbleLevel m;
    m.numberMarbleInTotal += 2 * (level - 1);
    m.numberMarbleRequired += level - 1;
    m.numberHoleOpen = level == 1 ? 9 : level <= 4 ? 5 : level <= 7 ? 3 : 1;
    return m;
}

} // namespace tenfold
