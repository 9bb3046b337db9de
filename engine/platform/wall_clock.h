#pragma once
// The wall clock, for frame pacing only: game code runs on the world's clock.
#include <chrono>
#include <thread>

namespace engine::platform {

class WallClock {
public:
    WallClock() : start_(std::chrono::steady_clock::now()) {}
    // Seconds since this clock was made.
    double Now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    static void SleepFor(double seconds) {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace engine::platform
