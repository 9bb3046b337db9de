#pragma once
// Hide and seek's record in the game's table of minigames.
#include "shell/minigame.h"

namespace tenfold {

Minigame HideAndSeekMinigame();

} // namespace tenfold
