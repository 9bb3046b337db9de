#pragma once
// What an arena's scene builder hands the run's manager once the level stands: the map it
// hides at the end, an empty list of race bots, and the player's skinned body for the skin.
#include "engine/scene/game_object.h"
#include "shell/gamemanager.h"

namespace tenfold {

// The body is the player's "Model/Body"; a player without one leaves the skin unset.
void HandLevelToManager(Gamemanager& manager, engine::GameObject* map, engine::GameObject& player);

} // namespace tenfold
