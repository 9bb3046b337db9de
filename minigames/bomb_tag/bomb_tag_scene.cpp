/*
 * Assembles the level by passing one BuildContext through the arena, fighter, match and camera
 * steps. Those steps share its palette and fill in c.built, which is returned to the caller.
 */
#include "minigames/bomb_tag/bomb_tag_scene.h"

#include "engine/nav/navigation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_tag_build.h"
#include "minigames/bomb_tag/bomb_tag_names.h"
#include "shell/level_handover.h"

namespace tenfold {

using namespace bombtag;

static void DefineLayers(engine::World& world) {
    world.layers.Define(LAYER_CHARACTER);
    world.layers.Define(LAYER_ENEMY);
    world.layers.Define(LAYER_GROUND);
}

BombTagScene BuildBombTag(engine::Scene& scene, Gamemanager& manager, const BombTagSettings& settings) {
    engine::World& world = scene.world();
    BuildContext c{scene, world, settings, std::make_shared<Palette>(), {}, {}};
    DefineLayers(world);
    BuildArena(c);
    BuildFighters(c);
    BuildMatch(c);
    BuildCamera(c);

    // The player pointer is dereferenced here without a check, so the build steps above have to
    // have set it.
    HandLevelToManager(manager, c.built.map, c.built.player->gameObject());
    // Navigation is built last, once the arena geometry from the steps above is in the world.
    world.System<engine::nav::NavigationSystem>().Build();
    return c.built;
}

} // namespace tenfold
