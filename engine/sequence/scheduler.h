#pragma once
// Runs timed sequences for one world. The world calls the Resume* passes at fixed
// points of its frame; nothing here reads the wall clock.
#include <cstdint>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/sequence/sequence.h"

namespace engine {

struct SequenceState {
    Scheduler* scheduler = nullptr;
    const void* owner = nullptr;
    Sequence::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    std::function<bool()> condition;
    std::uint64_t waitTicket = 0; // stale queue entries carry an older ticket
    std::int64_t registeredPass = 0;
    bool running = false;
    bool done = false;
    bool stopped = false;
};

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence up to its first wait. `owner` groups sequences for StopAll.
    SequenceHandle Start(Sequence sequence, const void* owner);
    void Stop(const SequenceHandle& handle);
    void StopAll(const void* owner);
    void StopEverything();

    // Frame passes, in the world's order.
    void ResumeFrame();      // after the frame update: time waits, next-frame waits, conditions
    void ResumeFixedStep();  // after each physics step
    void ResumeEndOfFrame(); // after everything else of the frame

    std::size_t RunningCount() const { return states_.size(); }

    // Called by the wait awaiters.
    void Register(SequenceState& state, WaitKind kind, Micros amount, std::function<bool()> condition);

private:
    struct Timed {
        Micros due;
        std::uint64_t order;
        SequenceState* state;
        std::uint64_t ticket;
        bool operator>(const Timed& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;
    struct Waiting {
        SequenceState* state;
        std::uint64_t ticket;
    };

    void Resume(SequenceState* state);
    void Finish(SequenceState* state);
    bool Current(const Waiting& w) const;
    void ResumeTimed(TimedQueue& queue, Micros now);
    void ResumeList(std::vector<Waiting>& list, bool conditions);

    const Clock& clock_;
    std::unordered_map<SequenceState*, std::shared_ptr<SequenceState>> states_;
    std::unordered_multimap<const void*, SequenceState*> byOwner_;
    TimedQueue timed_, realtime_;
    std::vector<Waiting> nextFrame_, endOfFrame_, fixedStep_, conditions_;
    std::uint64_t order_ = 0;
    std::uint64_t ticket_ = 0;
    std::int64_t pass_ = 0;
};

} // namespace engine
