#pragma once
// Plate jumping as the game's table lists it.
#include "shell/minigame.h"

namespace tenfold {

Minigame PlateJumpingMinigame();

} // namespace tenfold
