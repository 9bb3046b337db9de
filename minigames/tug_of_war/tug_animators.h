#pragma once
// The teams' animator: "Idle", "Pull" (leaning back on the rope, staggering) and "Victory",
// each reached by the trigger of the same name. Clips move the member's "Model".
#include <memory>

#include "engine/anim/animator_controller.h"

namespace tenfold::tug {

std::shared_ptr<const engine::anim::CompiledController> TeamController();

} // namespace tenfold::tug
