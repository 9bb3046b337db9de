/*
 * Builds the level in a fixed order around one context, which carries the results of earlier steps
 * to later ones. The layers come first because the builders look them up by name, and the fighters
 * precede the match, which copies their pointers.
 */
#include "minigames/survival/survival_scene.h"

#include "engine/nav/navigation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/survival/survival_build.h"
#include "minigames/survival/survival_game_character.h"
#include "shell/level_handover.h"

namespace tenfold {

using namespace survival;

static void DefineLayers(engine::World& world) {
    for (const char* layer : {LAYER_CHARACTER, LAYER_ENEMY, LAYER_GROUND, LAYER_BOSS, LAYER_WEAPON})
        world.layers.Define(layer);
    // Weapons pass each other in the air.
    const int weapon = world.layers.NameToLayer(LAYER_WEAPON);
    world.System<engine::physics::PhysicsWorld>().IgnoreLayerCollision(weapon, weapon);
}

SurvivalScene BuildSurvival(engine::Scene& scene, Gamemanager& manager, const SurvivalSettings& settings) {
    engine::World& world = scene.world();
    BuildContext c{scene, world, settings, std::make_shared<engine::visual::MaterialPalette>(), {}, {},
                   {},    {},    {}};
    DefineLayers(world);
    BuildArena(c);
    BuildWeapons(c);
    BuildFighters(c);
    BuildMatch(c);
    BuildCamera(c);

    HandLevelToManager(manager, c.built.map, c.built.player->gameObject());
    // Runs after all the builders, so the navigation data is made from the finished arena.
    world.System<engine::nav::NavigationSystem>().Build();
    return c.built;
}

} // namespace tenfold
