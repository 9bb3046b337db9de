#pragma once
// The survival minigame's record for the game's table. Settings other than the defaults are
// for measuring bigger crowds than a real level has.
#include "minigames/survival/survival_scene.h"
#include "shell/minigame.h"

namespace tenfold {

Minigame SurvivalMinigame(SurvivalSettings settings = {});

} // namespace tenfold
