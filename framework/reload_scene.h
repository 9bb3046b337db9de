#pragma once
// Loads the active scene again by its name, replacing it.
#include "engine/scene/world.h"

namespace tenfold {

inline void ReloadActiveScene(engine::World& world) {
    if (engine::Scene* active = world.scenes.activeScene()) world.scenes.LoadScene(active->name());
}

} // namespace tenfold
