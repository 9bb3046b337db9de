#pragma once
// Bomb tag as the game's table lists it. `settings` raise the crowd, for the benchmarks.
#include "minigames/bomb_tag/bomb_tag_scene.h"
#include "shell/minigame.h"

namespace tenfold {

Minigame BombTagMinigame(BombTagSettings settings = {});

} // namespace tenfold
