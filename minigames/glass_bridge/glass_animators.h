#pragma once
// The jumper's animator: idle, the ready stance after "Ready", the leap while "JumpFly"
// holds, the goal hop on "JumpGoal" and the "Fall" played by name. Clips move "Model".
#include <memory>

#include "engine/anim/animator_controller.h"

namespace tenfold::glass {

std::shared_ptr<const engine::anim::CompiledController> JumperController();

} // namespace tenfold::glass
