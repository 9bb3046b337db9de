#pragma once
// The jumpers' animator: the fighters' fixed names as short procedural poses.
#include <memory>

#include "engine/anim/animator_controller.h"

namespace tenfold::jumping {

std::shared_ptr<const engine::anim::CompiledController> JumperController();

} // namespace tenfold::jumping
