#pragma once
// The animator controllers of the hide and seek scene, compiled once and shared.
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace tenfold::hide {

// Where the follow camera sits behind the player, and how far it looks down.
inline constexpr engine::Vector3 CAMERA_BEHIND{0, 17.0f, -11.0f};
inline constexpr float CAMERA_PITCH = 58.0f;

// Hiders and seekers: the states and parameters of the fighter animation relay ("idle",
// "Run", "Jump", "Punch" ending in EndPunchAnim, "Stun", "Die" ending in OnEndDie, "Win",
// "Defeat"), moving the child "Model". Hiders duck as they run.
std::shared_ptr<const engine::anim::CompiledController> FighterController();
// The follow camera's rig: "Idle" over the map, "General" down behind the player ending in
// SetToPrefferedAngle, then "Follow".
std::shared_ptr<const engine::anim::CompiledController> CameraController();

} // namespace tenfold::hide
