#pragma once
// The glass bridge as the game's table lists it.
#include "shell/minigame.h"

namespace tenfold {

Minigame GlassBridgeMinigame();

} // namespace tenfold
