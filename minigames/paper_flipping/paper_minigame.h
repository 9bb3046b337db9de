#pragma once
// Paper flipping as the game's table lists it.
#include "shell/minigame.h"

namespace tenfold {

Minigame PaperMinigame();

} // namespace tenfold
