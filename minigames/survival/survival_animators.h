#pragma once
// The animators of the survival scene, described in code: the fighters' (with the throw and
// thrust clips whose end events use the weapon), the follow camera's opening move, and the
// guards' "Whyyy".
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace tenfold::survival {

// The follow camera's offset behind the player, and its pitch in degrees.
inline constexpr engine::Vector3 CAMERA_BEHIND{0, 13.0f, -9.5f};
inline constexpr float CAMERA_PITCH = 54.0f;
// Seconds of a throw or thrust before the weapon leaves the hand.
inline constexpr float THROW_SECONDS = 0.3f;

std::shared_ptr<const engine::anim::CompiledController> FighterController();
std::shared_ptr<const engine::anim::CompiledController> CameraController();
std::shared_ptr<const engine::anim::CompiledController> GuardController();

} // namespace tenfold::survival
