#pragma once
// A world for tests: seeded, headless, stepped by hand.
//   TestWorld world;
//   world.Step(0.5f);                              // half a second in 60 fps frames
//   world.StepUntil([&] { return done; }, 10.0f);  // false when the limit passed first
#include <functional>

#include "engine/scene/world.h"

namespace engine {

class TestWorld : public World {
public:
    explicit TestWorld(std::uint64_t seed = 1) : World(seed) {}

    // Steps `seconds` of unscaled time in frames of the target rate; the last frame is
    // cut short so the clock lands exactly on the requested time.
    void Step(double seconds) {
        Micros left = ToMicros(seconds);
        const Micros frame = ToMicros(clock.FrameSeconds());
        while (left > 0) {
            Micros dt = std::min(left, frame);
            World::Step(ToSeconds(dt));
            left -= dt;
        }
    }
    void Frame() { World::Step(clock.FrameSeconds()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool StepUntil(const std::function<bool()>& done, double limitSeconds) {
        const double end = clock.unscaledTime() + limitSeconds;
        while (!done()) {
            if (clock.unscaledTime() >= end) return false;
            Frame();
        }
        return true;
    }
};

} // namespace engine
