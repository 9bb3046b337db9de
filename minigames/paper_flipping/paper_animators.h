#pragma once
// The animator controllers of the paper scene, compiled once and shared.
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace tenfold::paper {

// Where the rig frames the ground paper for the player's aim: the screen's centre looks at
// the paper's middle.
inline constexpr engine::Vector3 AIM_POSITION{0, 2.3f, -2.0f};
inline constexpr engine::Vector3 AIM_ANGLES{49, 0, 0};

// The throwing arm at rest: raised forward, the paper held up.
inline constexpr engine::Vector3 ARM_REST{30, 0, 0};

// Throwers: "idle", "Smash" by the bool "Smash" (lets go with ReleasePaper, ends with
// OnEndSmash), "Stun" by the bool "Stun", "Die" by its trigger. The clips move "Model" and
// swing "Model/Arm", which holds the paper.
std::shared_ptr<const engine::anim::CompiledController> ThrowerController();
// The rig: "Idle", "PaperStart" (ends with OnEndPaperStartAnim), "PaperPlayerSmash",
// "PaperSoldierSmash", "TurnToPlayerTurn" (ends with OnEndTurnToPlayerTurnPaperGame),
// "PaperGameEnd"; each holds its last pose.
std::shared_ptr<const engine::anim::CompiledController> PaperCameraController();

} // namespace tenfold::paper
