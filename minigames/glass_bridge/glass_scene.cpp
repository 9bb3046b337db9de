/*
 * Assembles the level scene in a fixed order and ties the shell's arrow buttons to the jumper. One
 * BuildContext passes through the build steps, which leave their results in its `built` part, and
 * that part is returned to the caller. Binding is a separate call because the buttons belong to
 * the shell, which is added later.
 */
#include "minigames/glass_bridge/glass_scene.h"

#include "engine/physics/physics_world.h"
#include "engine/ui/button.h"
#include "engine/visual/renderer.h"
#include "minigames/glass_bridge/glass_build.h"
#include "minigames/glass_bridge/glass_player.h"
#include "shell/game_play_ui.h"
#include "shell/gamemanager.h"
#include "shell/shell_scene.h"

namespace tenfold {

using namespace glass;

static void DefineLayers(engine::World& world) {
    const int jumper = world.layers.Define(LAYER_PLAYER);
    const int shards = world.layers.Define(LAYER_SHARDS);
    const int steps = world.layers.Define(LAYER_STEPS);
    // The jumper touches only the panels' landing volumes and the floor; shards fly free of it,
    // and a panel's volume never tracks its own shards.
    auto& physics = world.System<engine::physics::PhysicsWorld>();
    physics.IgnoreLayerCollision(jumper, shards);
    physics.IgnoreLayerCollision(steps, shards);
    // Volumes of neighbouring panels have nothing to tell each other either.
    physics.IgnoreLayerCollision(steps, steps);
}

GlassScene BuildGlassBridge(engine::Scene& scene, Gamemanager& manager) {
    engine::World& world = scene.world();
    BuildContext c{scene, world, {}, {}};
    // Must come before BuildBridge, which looks the layers up by name.
    DefineLayers(world);
    BuildField(c);
    BuildBridge(c);
    BuildJumper(c);
    BuildCameras(c);
    manager.map = c.built.frame;
    // Without this child the manager's skinnedMesh is left as it was.
    if (auto* body = c.built.jumper->transform().Find("Model/Body"))
        manager.skinnedMesh = body->gameObject().GetComponent<engine::visual::SkinnedMeshRenderer>();
    return c.built;
}

static void Bind(const engine::Weak<engine::GameObject>& arrow, glassPlayer* jumper, int dir) {
    engine::GameObject* go = arrow.Get();
    // An arrow that is gone or has no Button is skipped, and the others still get bound.
    auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
    if (button) button->onClick.AddListener(jumper, &glassPlayer::Movement, dir);
}

void BindGlassArrows(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    glassPlayer* jumper = play ? play->world().FindObjectOfType<glassPlayer>(true) : nullptr;
    if (!jumper) return;
    // The direction numbers run from right to left: 0, 1, 2.
    Bind(play->rightArrow, jumper, 0);
    Bind(play->midArrow, jumper, 1);
    Bind(play->leftArrow, jumper, 2);
}

} // namespace tenfold
