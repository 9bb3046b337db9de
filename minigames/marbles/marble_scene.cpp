/*
 * Builds the level through one BuildContext that the build steps fill in turn, then copies what
 * they made into the match manager and the shell's Gamemanager.
 */
#include "minigames/marbles/marble_scene.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "minigames/marbles/marble_build.h"
#include "minigames/marbles/marble_game_manager.h"
#include "minigames/marbles/marble_hole.h"
#include "minigames/marbles/marble_names.h"
#include "shell/gamemanager.h"

namespace tenfold {

using namespace marbles;

MarblesScene BuildMarblesLevel(engine::Scene& scene, Gamemanager& manager) {
    engine::World& world = scene.world();
    BuildContext c{scene, world, {}, {}};
    // Defined before any part is built, so the names can be resolved to layers; MarbleOf later
    // tells marbles from other colliders by this one.
    world.layers.Define(LAYER_CHARACTER);
    world.layers.Define(LAYER_GROUND);

    engine::GameObject* managerObject = world.CreateObject("MarbleGameManager");
    c.built.manager = managerObject->AddComponent<MarbleGameManager>();
    BuildBoard(c);
    BuildMarbles(c);
    BuildThrower(c);
    BuildGuard(c);
    BuildCamera(c);

    MarbleGameManager& match = *c.built.manager;
    // Holes and lids keep the order they were built in, and the manager holds them only weakly.
    for (MarbleHole* hole : c.built.holes) match.listHole.emplace_back(hole);
    for (engine::GameObject* lid : c.built.lids) match.listLid.emplace_back(lid);
    manager.map = c.built.map;
    manager.skinnedMesh = c.built.body;
    return c.built;
}

} // namespace tenfold
