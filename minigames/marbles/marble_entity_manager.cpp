/*
 * Picks a template at random and instantiates it under this object, handing back the Marble
 * component or null, which the caller has to check.
 */
#include "minigames/marbles/marble_entity_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/marbles/marble.h"

namespace tenfold {

Marble* MarbleEntityManager::Spawn() {
    if (marbles.empty()) {
        engine::Log::Warning("MarbleEntityManager: no marble templates");
        return nullptr;
    }
    // The pick is used as an index, so it has to stay below the size: 0, 1 or 2 for three
    // templates.
    const ObjectTemplateRef& pick =
        marbles[static_cast<std::size_t>(world().random.Range(0, static_cast<int>(marbles.size())))];
    if (!pick) return nullptr;
    engine::GameObject* made = world().Instantiate(pick->build, pick->name, spawnPosition,
                                                   engine::Quaternion::Identity(), &gameObject());
    return made ? made->GetComponent<Marble>() : nullptr;
}

} // namespace tenfold
