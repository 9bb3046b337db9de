/*
 * Builds the level by passing one BuildContext through the builders in turn, then hands it to the
 * manager and builds the navigation mesh.
 */
#include "minigames/hide_and_seek/hide_scene.h"

#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_build.h"
#include "minigames/hide_and_seek/hide_names.h"
#include "shell/level_handover.h"

namespace tenfold {

using namespace hide;

HideAndSeekScene BuildHideAndSeek(engine::Scene& scene, Gamemanager& manager) {
    engine::World& world = scene.world();
    // Must come first, because the builders look layers up by name.
    for (const char* layer : {LAYER_CHARACTER, LAYER_ENEMY, LAYER_GROUND, LAYER_WALL, LAYER_BOSS})
        world.layers.Define(layer);
    BuildContext c{scene, world, std::make_shared<engine::visual::MaterialPalette>(), {}, {}, {}};
    BuildMap(c);
    // Sets the player, which the match and camera builders read.
    BuildActors(c);
    BuildMatch(c);
    BuildCamera(c);

    HandLevelToManager(manager, c.built.map, c.built.player->gameObject());
    // Runs once every wall obstacle exists.
    world.System<engine::nav::NavigationSystem>().Build();
    return c.built;
}

} // namespace tenfold
