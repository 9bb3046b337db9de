#pragma once
// Delayed calls on game time, once or repeating, addressable by owner and name.
// They run while their object is inactive and stop when it is destroyed. Calls due at
// the same moment run in the order they were scheduled.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"

namespace engine {

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    // interval 0 = once. A negative delay counts as 0.
    void Schedule(const Object* owner, std::string name, float delaySeconds, float intervalSeconds,
                  std::function<void()> fn);
    void Cancel(const Object* owner, std::string_view name);
    void CancelAll(const Object* owner);
    bool IsScheduled(const Object* owner, std::string_view name) const;
    std::size_t Count() const { return calls_.size(); }

    // Runs every call due by now that was scheduled before this pass began.
    void Run();

private:
    struct Call {
        Micros due;
        std::uint64_t order;
        Weak<Object> owner;
        const Object* ownerId;
        std::string name;
        Micros interval;
        std::function<void()> fn;
        bool cancelled = false;
    };
    const Clock& clock_;
    std::vector<Call> calls_; // kept sorted by (due, order)
    std::uint64_t order_ = 0;
    void Insert(Call call);
};

} // namespace engine
