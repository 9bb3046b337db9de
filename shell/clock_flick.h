#pragma once
// The beat of an in-game clock label as its time runs out: an animator on the label whose
// "timerFlick" state pulses its scale while "Idle" holds it still.
#include <memory>

#include "engine/anim/animator_controller.h"

namespace tenfold {

inline constexpr const char* STATE_TIMER_FLICK = "timerFlick";
inline constexpr const char* STATE_TIMER_IDLE = "Idle";

// Compiled once and shared by every clock label.
std::shared_ptr<const engine::anim::CompiledController> ClockFlickController();

} // namespace tenfold
