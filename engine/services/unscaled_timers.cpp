#include "engine/services/unscaled_timers.h"

#include <algorithm>

namespace engine::services {

void UnscaledTimers::After(double seconds, std::function<void()> fn) {
    Timer t{clock_.unscaledTimeUs() + ToMicros(std::max(0.0, seconds)), order_++, std::move(fn)};
    auto at = std::upper_bound(timers_.begin(), timers_.end(), t, [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    timers_.insert(at, std::move(t));
}

void UnscaledTimers::Run() {
    const Micros now = clock_.unscaledTimeUs();
    // A timer may set further timers; those due now run in this pass too.
    while (!timers_.empty() && timers_.front().due <= now) {
        auto fn = std::move(timers_.front().fn);
        timers_.erase(timers_.begin());
        fn();
    }
}

} // namespace engine::services
