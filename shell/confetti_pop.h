#pragma once
// The confetti of an arena's win, on an object the level places: two jets thrown up and to
// either side and two blasts straight up, in the game's four confetti colours.
#include "engine/scene/game_object.h"
#include "shell/pop_effect.h"

namespace tenfold {

// Adds the emitters under `pop` and the PopEffect on it that fires them.
PopEffect* AddArenaConfetti(engine::GameObject& pop);

} // namespace tenfold
