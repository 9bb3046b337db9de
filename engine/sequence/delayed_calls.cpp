/*
 * Keeps delayed and repeating calls sorted by due time and runs those that are due once per Run.
 * Schedule adds a call tied to an owner, the cancel methods remove calls by owner, and Run drops
 * those whose owner has died. Callbacks may schedule and cancel freely, since Run holds no
 * position in the list while one is running.
 */
#include "engine/sequence/delayed_calls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::Insert(Call call) {
    // Equal due times are settled by `order`, so such calls run in the order they were scheduled.
    auto pos = std::upper_bound(calls_.begin(), calls_.end(), call, [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    calls_.insert(pos, std::move(call));
}

void DelayedCalls::Schedule(const Object* owner, std::string name, float delaySeconds, float intervalSeconds,
                            std::function<void()> fn) {
    // Negative values become zero: due at once for the delay, no repeat for the interval.
    Micros delay = std::max<Micros>(0, ToMicros(delaySeconds));
    Micros interval = std::max<Micros>(0, ToMicros(intervalSeconds));
    // The weak handle tells whether the owner lives; the raw pointer beside it is only compared.
    Call c{clock_.timeUs() + delay,
           ++order_,
           Weak<Object>(const_cast<Object*>(owner)),
           owner,
           std::move(name),
           interval,
           std::move(fn)};
    Insert(std::move(c));
}

void DelayedCalls::Cancel(const Object* owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.ownerId == owner && c.name == name) c.cancelled = true;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void DelayedCalls::CancelAll(const Object* owner) {
    std::erase_if(calls_, [owner](const Call& c) { return c.ownerId == owner; });
}

bool DelayedCalls::IsScheduled(const Object* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.ownerId == owner && c.name == name && !c.cancelled; });
}

void DelayedCalls::Run() {
    const Micros now = clock_.timeUs();
    // Calls numbered above this were added during the pass. Without the limit, a call that
    // schedules itself with no delay would keep the loop going forever.
    const std::uint64_t passStart = order_;
    // Calls scheduled by the calls of this pass (repeats included) wait for the next one.
    for (;;) {
        auto it = calls_.begin();
        while (it != calls_.end() && it->due <= now && it->order > passStart) ++it;
        if (it == calls_.end() || it->due > now) break;
        // Taken out of the list before it runs, so the callback may cancel its own owner's calls
        // without destroying itself.
        Call c = std::move(*it);
        calls_.erase(it);
        if (!c.owner.IsAlive()) continue;
        // The repeat goes in before fn runs, so fn can cancel it. It counts from the due time, not
        // from now, so repeats do not drift: due at 3 s with interval 1 and run at 5.5 s, the next
        // is due at 4 s and runs in the next pass.
        if (c.interval > 0)
            Insert(Call{c.due + c.interval, ++order_, c.owner, c.ownerId, c.name, c.interval, c.fn});
        c.fn();
    }
}

} // namespace engine
