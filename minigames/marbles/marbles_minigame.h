#pragma once
// Marbles as the game's table lists it.
#include "shell/minigame.h"

namespace tenfold {

Minigame MarblesMinigame();

} // namespace tenfold
