/*
 * Builds the level by passing one context through the builders, each adding its results for those
 * that follow.
 */
#include "minigames/plate_jumping/jumping_scene.h"

#include "engine/scene/world.h"
#include "minigames/plate_jumping/jumping_build.h"
#include "minigames/plate_jumping/jumping_game_character.h"
#include "minigames/plate_jumping/jumping_game_manager.h"
#include "minigames/plate_jumping/jumping_names.h"
#include "shell/level_handover.h"

namespace tenfold {

using namespace jumping;

JumpingScene BuildPlateJumping(engine::Scene& scene, Gamemanager& manager) {
    engine::World& world = scene.world();
    // The builders look layers up by name, so the names are defined first.
    world.layers.Define(LAYER_CHARACTER);
    world.layers.Define(LAYER_ENEMY);
    world.layers.Define(LAYER_GROUND);
    BuildContext c{scene, world, std::make_shared<engine::visual::MaterialPalette>(), {}};
    BuildArena(c);
    BuildPlatesAndScreens(c);
    BuildJumpers(c);
    // Comes after the plates, screens and player, whose pointers it copies out of the context.
    BuildMatch(c);
    BuildCamera(c);
    HandLevelToManager(manager, c.built.map, c.built.player->gameObject());
    return c.built;
}

} // namespace tenfold
