#pragma once
// Red light, green light as the game's table lists it.
#include "shell/minigame.h"

namespace tenfold {

Minigame RedLightMinigame();

} // namespace tenfold
