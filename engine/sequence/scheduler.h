#pragma once
// Runs timed sequences for one world. The world calls the Resume* passes at fixed
// points of its frame; nothing here reads the wall clock.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/timer_heap.h"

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
    std::uint32_t slot = 0; // where the scheduler keeps it while it runs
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

    std::size_t RunningCount() const { return slots_.size() - free_.size(); }
    std::size_t TimerCount() const { return timed_.Size() + realtime_.Size(); }

    // Called by the wait awaiters.
    void Register(SequenceState& state, WaitKind kind, Micros amount, std::function<bool()> condition);

private:
    // A list entry names a slot and the wait it was made for; a stale one (the sequence ended,
    // or its slot went to another) no longer matches the slot's current ticket.
    struct Waiting {
        std::uint32_t slot;
        std::uint64_t ticket;
    };

    void Resume(SequenceState* state);
    void Finish(SequenceState* state);
    SequenceState* Current(std::uint32_t slot, std::uint64_t ticket) const;
    void ResumeTimed(TimerHeap& heap, Micros now);
    void ResumeList(std::vector<Waiting>& list, bool conditions);

    const Clock& clock_;
    std::vector<std::shared_ptr<SequenceState>> slots_; // running sequences by slot; empty ones are free
    std::vector<std::uint32_t> free_;
    std::unordered_multimap<const void*, SequenceState*> byOwner_;
    TimerHeap timed_, realtime_; // timer order is the wait's ticket: FIFO at one due time
    std::vector<Waiting> nextFrame_, endOfFrame_, fixedStep_, conditions_;
    std::uint64_t ticket_ = 0;
    std::int64_t pass_ = 0;
};

} // namespace engine
