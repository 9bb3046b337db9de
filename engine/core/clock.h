#pragma once
// The one clock of a run. Time is counted in whole microseconds so that waits and
// delayed calls land exactly on their boundaries (fifty 0.02 s steps are exactly 1 s).
#include <cstdint>

namespace engine {

using Micros = std::int64_t;

// Saturates past about ±292 000 years and reads NaN as 0, so no input overflows.
inline constexpr Micros ToMicros(double seconds) {
    const double us = seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5);
    if (!(us == us)) return 0;
    if (us >= 9.2e18) return INT64_MAX;
    if (us <= -9.2e18) return INT64_MIN;
    return static_cast<Micros>(us);
}
inline constexpr double ToSeconds(Micros us) {
    return static_cast<double>(us) / 1e6;
}

class Clock {
public:
    static constexpr Micros FIXED_STEP_US = 20000; // the physics step, 0.02 s

    // Advances one frame by `unscaledSeconds` of real (or simulated) time.
    void BeginFrame(double unscaledSeconds);

    float deltaTime() const { return static_cast<float>(ToSeconds(deltaUs_)); }
    float unscaledDeltaTime() const { return static_cast<float>(ToSeconds(unscaledDeltaUs_)); }
    float fixedDeltaTime() const { return static_cast<float>(ToSeconds(FIXED_STEP_US)); }
    double time() const { return ToSeconds(timeUs_); }
    double unscaledTime() const { return ToSeconds(unscaledTimeUs_); }
    Micros timeUs() const { return timeUs_; }
    Micros unscaledTimeUs() const { return unscaledTimeUs_; }
    Micros deltaUs() const { return deltaUs_; }
    std::int64_t frameCount() const { return frameCount_; }

    // 0 freezes game time: waits, delayed calls, tweens and physics.
    float timeScale = 1.0f;
    // Frames per second the headless runner steps at and the window paces to.
    int targetFrameRate = 60;
    // Seconds of one frame at the target frame rate.
    double FrameSeconds() const { return targetFrameRate > 0 ? 1.0 / targetFrameRate : 1.0 / 60.0; }

    // Fixed steps owed by the current frame; the world consumes them one by one.
    bool ConsumeFixedStep();
    // Inside a fixed step, `time` reads as the fixed time.
    Micros fixedTimeUs() const { return fixedTimeUs_; }

private:
    Micros timeUs_ = 0;
    Micros unscaledTimeUs_ = 0;
    Micros deltaUs_ = 0;
    Micros unscaledDeltaUs_ = 0;
    Micros fixedTimeUs_ = 0;
    std::int64_t frameCount_ = 0;
};

} // namespace engine
