#pragma once
// Candy carving as the game's table lists it.
#include "shell/minigame.h"

namespace tenfold {

Minigame CandyCarvingMinigame();

} // namespace tenfold
