#pragma once
// The animator controllers of the red-light scene, compiled once and shared.
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace tenfold::redlight {

// Where the follow camera sits behind the player, and how far it looks down.
inline constexpr engine::Vector3 CAMERA_BEHIND{0, 6.0f, -8.5f};
inline constexpr float CAMERA_PITCH = 18.0f;

// Runners: "Idle", "Run", "KnockBack" (ends with OnStandUp), "JumpGoal", "Die", "Victory".
// The clips move the child "Model". The player's death shows its blood from its clip.
std::shared_ptr<const engine::anim::CompiledController> RunnerController();
std::shared_ptr<const engine::anim::CompiledController> BotController();
// Chickens and pigs: "Idle" and "Walk" by triggers.
std::shared_ptr<const engine::anim::CompiledController> AnimalController();
// Bomb soldiers: "Idle" and "Throw" by the bool "Throw"; the throw lets go of the bomb
// half-way and ends with ThrowComplete. The clip swings the child "Arm".
std::shared_ptr<const engine::anim::CompiledController> BombSoldierController();
// The follow camera's rig: "Idle", "GreenReady" (the opening over the runners),
// "GreenStart" (behind the player, ending in SetToPrefferedAngle), "Follow".
std::shared_ptr<const engine::anim::CompiledController> CameraController();

} // namespace tenfold::redlight
