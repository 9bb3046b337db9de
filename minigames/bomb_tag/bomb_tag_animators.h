#pragma once
// The animator controllers of the bomb tag scene, compiled once and shared.
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace tenfold::bombtag {

// Where the follow camera sits behind the player, and how far it looks down.
inline constexpr engine::Vector3 CAMERA_BEHIND{0, 20.0f, -12.5f};
inline constexpr float CAMERA_PITCH = 58.0f;

// Fighters: the states and parameters of the fighter animation relay ("idle", "Run", "Jump",
// "Punch" ending in EndPunchAnim, "Stun", "Die" ending in OnEndDie, "Revive" ending in
// OnEndRevive, "Win", "Defeat", "Fall", "Fly"). The clips move the child "Model".
std::shared_ptr<const engine::anim::CompiledController> FighterController();
// The follow camera's rig: "Idle" over the arena, "General" down behind the player ending
// in SetToPrefferedAngle, then "Follow".
std::shared_ptr<const engine::anim::CompiledController> CameraController();

} // namespace tenfold::bombtag
