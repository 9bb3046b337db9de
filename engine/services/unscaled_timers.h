#pragma once
// One-shot timers on unscaled game time: the services' loads, shows, forms and fetches
// run on while the time scale is 0 (the consent form holds it there).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/clock.h"

namespace engine::services {

class UnscaledTimers {
public:
    explicit UnscaledTimers(const Clock& clock) : clock_(clock) {}

    // Runs `fn` in the first Run() at or after `seconds` of unscaled time from now.
    void After(double seconds, std::function<void()> fn);
    // Runs every timer that is due, in due order; equal times in the order they were set.
    void Run();
    std::size_t pending() const { return timers_.size(); }

private:
    struct Timer {
        Micros due;
        std::uint64_t order;
        std::function<void()> fn;
    };
    const Clock& clock_;
    std::vector<Timer> timers_; // sorted by (due, order)
    std::uint64_t order_ = 0;
};

} // namespace engine::services
