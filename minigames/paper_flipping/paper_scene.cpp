/*
 * Assembles the level in a fixed order over one shared BuildContext, then passes the map and the
 * player's body to the level manager. BuildField has to precede BuildThrowers, which takes the
 * ground paper from c.built as the throwers' target.
 */
#include "minigames/paper_flipping/paper_scene.h"

#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "minigames/paper_flipping/paper_build.h"
#include "minigames/paper_flipping/paper_game_entity.h"
#include "shell/gamemanager.h"

namespace tenfold {

using namespace paper;

PaperScene BuildPaperFlipping(engine::Scene& scene, Gamemanager& manager) {
    engine::World& world = scene.world();
    BuildContext c{scene, world, {}, {}};
    BuildField(c);
    BuildThrowers(c);
    BuildCamera(c);
    BuildClosing(c);

    manager.map = c.built.map;
    if (auto* body = c.built.character->transform().Find("Model/Body"))
        manager.skinnedMesh = body->gameObject().GetComponent<engine::visual::SkinnedMeshRenderer>();
    return c.built;
}

} // namespace tenfold
