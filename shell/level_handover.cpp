/*
 * Stores the map, empties the enemy list and finds the body by child path, so the player's model
 * must already be attached.
 */
#include "shell/level_handover.h"

#include "engine/visual/renderer.h"

namespace tenfold {

void HandLevelToManager(Gamemanager& manager, engine::GameObject* map, engine::GameObject& player) {
    manager.map = map;
    manager.enemiesList.clear();
    if (auto* body = player.transform().Find("Model/Body"))
        manager.skinnedMesh = body->gameObject().GetComponent<engine::visual::SkinnedMeshRenderer>();
}

} // namespace tenfold
