#pragma once
// Tug of war as the game's table lists it.
#include "shell/minigame.h"

namespace tenfold {

Minigame TugOfWarMinigame();

} // namespace tenfold
