#pragma once
// Which scene the loader opens once start-up is done: the level the player has reached,
// unless the run asked for a scene by name (tenfold --scene, a practice scene or the game
// chooser). One per world, set before the loading scene opens.
#include <string>

#include "engine/scene/world.h"

namespace tenfold {

class OpeningScene final : public engine::WorldSystem {
public:
    explicit OpeningScene(engine::World&) {}
    std::string name; // empty: the scene of build index SAVELEVEL
};

} // namespace tenfold
