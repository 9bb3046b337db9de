#pragma once
// The animator controllers of the marbles scene, compiled once and shared.
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace tenfold::marbles {

// Where the camera aims from once the level opens, behind and above the thrower.
inline constexpr engine::Vector3 CAMERA_AIM{0.9f, 5.8f, -4.2f};
inline constexpr engine::Vector3 CAMERA_AIM_ANGLES{35, -6, 0};

// The thrower: "Idle"; "Throw" while the bool "ThrowMarble" holds, releasing the marble at
// the swing's front (ThrowMarble) and ending with OnEndAnimThrow; "dance"; "die". The clips
// move the child "Model" and its "Arm".
std::shared_ptr<const engine::anim::CompiledController> ThrowerController();
// The guard: "Idle", "fire", "Defeat".
std::shared_ptr<const engine::anim::CompiledController> GuardController();
// The camera rig: "Idle" (over the board), "Marble" (down behind the thrower).
std::shared_ptr<const engine::anim::CompiledController> MarbleCameraController();

} // namespace tenfold::marbles
