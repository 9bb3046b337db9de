#pragma once
// The animators of the candy scene: the guard ("Blend" and the trigger "Fire") and the
// player's character ("Idle", "Victory", "Die"). Clips move each one's "Model".
#include <memory>

#include "engine/anim/animator_controller.h"

namespace tenfold::candy {

std::shared_ptr<const engine::anim::CompiledController> GuardController();
std::shared_ptr<const engine::anim::CompiledController> SitterController();

} // namespace tenfold::candy
