#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::BeginFrame(double unscaledSeconds) {
    // Long hitches are clamped like a real engine does, so physics never spirals.
    Micros raw = std::clamp<Micros>(ToMicros(unscaledSeconds), 0, 333333);
    unscaledDeltaUs_ = raw;
    unscaledTimeUs_ += raw;
    double scale = std::isfinite(timeScale) ? std::max(0.0f, timeScale) : 0.0;
    deltaUs_ = ToMicros(ToSeconds(raw) * scale);
    timeUs_ += deltaUs_;
    ++frameCount_;
}

bool Clock::ConsumeFixedStep() {
    if (fixedTimeUs_ + FIXED_STEP_US > timeUs_) return false;
    fixedTimeUs_ += FIXED_STEP_US;
    return true;
}

} // namespace engine
