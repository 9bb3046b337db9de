#pragma once
// Platform callbacks reach game code only through this queue, drained at one point
// of the frame on the main thread. Posting is thread-safe; draining is not re-entrant.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class DispatchQueue {
public:
    void Post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(fn));
    }
    // Runs what was queued before the call; what those post runs next drain.
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(pending_);
        }
        for (auto& fn : batch) fn();
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return pending_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace engine
