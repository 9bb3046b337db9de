/*
 * Searches the records in list order; the first match for a stage wins.
 */
#include "shell/minigame.h"

namespace tenfold {

const Minigame* GameContent::Find(Stages stage) const {
    for (const Minigame& game : minigames)
        if (game.stage == stage) return &game;
    return nullptr;
}

} // namespace tenfold
