#pragma once
// The game's table: every minigame of the build and what every level scene holds besides.
// Adding a minigame is its folder and one line of this table.
#include "shell/minigame.h"

namespace tenfold {

GameContent TenfoldContent();

} // namespace tenfold
