/*
 * Starts coroutines, parks each under the wait it registered and resumes it from the matching
 * frame pass until it ends or is stopped. An awaiter calls Register, which stamps the wait with a
 * fresh ticket and queues it by slot; a pass then calls Resume, which runs the innermost coroutine
 * to its next wait. Finish alone frees the slot and destroys the frames, and a sequence in the
 * middle of a resume reaches it only after that resume returns.
 */
#include "engine/sequence/scheduler.h"

#include <cassert>

namespace engine {

std::coroutine_handle<>
Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // A nested sequence hands control straight to its parent. Only the root, which has no
    // continuation, marks the state done; its frame stays suspended here until Finish destroys it.
    if (p.continuation) return p.continuation;
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

bool SequenceHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

void detail::WaitAwaiterBase::Register(Sequence::Handle h, WaitKind kind, Micros amount,
                                       std::function<bool()> condition) const {
    SequenceState* state = h.promise().state;
    assert(state && "a sequence waits only when started with StartSequence");
    // h may be a nested coroutine; keeping it as the leaf lets the next resume enter it directly
    // rather than the root.
    state->leaf = h;
    state->scheduler->Register(*state, kind, amount, std::move(condition));
}

Scheduler::~Scheduler() {
    // Start released the raw handles from their Sequence objects, so frames left here would not be
    // destroyed.
    StopEverything();
}

SequenceHandle Scheduler::Start(Sequence sequence, const void* owner) {
    if (!sequence.Valid()) return {};
    auto state = std::make_shared<SequenceState>();
    state->scheduler = this;
    state->owner = owner;
    state->root = sequence.Release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    SequenceState* raw = state.get();
    if (free_.empty()) {
        state->slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(state);
    } else {
        state->slot = free_.back();
        free_.pop_back();
        slots_[state->slot] = state;
    }
    byOwner_.emplace(owner, raw);
    // Made before the first resume, because a sequence without waits finishes inside it and its
    // state is gone; the weak handle then reads as not running.
    SequenceHandle handle{state};
    Resume(raw);
    return handle;
}

void Scheduler::Register(SequenceState& state, WaitKind kind, Micros amount,
                         std::function<bool()> condition) {
    state.wait = kind;
    state.waitTicket = ++ticket_;
    state.registeredPass = clock_.frameCount();
    if (condition) state.condition = std::move(condition); // a resume leaves it empty
    switch (kind) {
    case WaitKind::Seconds:
        // A wait of 500000 registered at time 2000000 is due at 2500000. The slot can serve as the
        // timer id because a sequence has one wait at a time.
        timed_.Push({clock_.timeUs() + amount, state.waitTicket, state.slot});
        break;
    case WaitKind::SecondsRealtime:
        realtime_.Push({clock_.unscaledTimeUs() + amount, state.waitTicket, state.slot});
        break;
    case WaitKind::NextFrame:
        nextFrame_.push_back({state.slot, state.waitTicket});
        break;
    case WaitKind::EndOfFrame:
        endOfFrame_.push_back({state.slot, state.waitTicket});
        break;
    case WaitKind::FixedStep:
        fixedStep_.push_back({state.slot, state.waitTicket});
        break;
    case WaitKind::Condition:
        conditions_.push_back({state.slot, state.waitTicket});
        break;
    case WaitKind::None:
        break;
    }
}

void Scheduler::Resume(SequenceState* state) {
    state->wait = WaitKind::None;
    if (state->condition) state->condition = nullptr;
    // While this is set, the stop methods only mark the sequence, since destroying a coroutine
    // that is executing is undefined.
    state->running = true;
    state->leaf.resume();
    state->running = false;
    if (state->done || state->stopped) Finish(state);
}

void Scheduler::Finish(SequenceState* state) {
    if (state->slot >= slots_.size() || slots_[state->slot].get() != state) return;
    auto keep = std::move(slots_[state->slot]); // the state outlives its own erasure
    free_.push_back(state->slot);
    timed_.Remove(state->slot);
    realtime_.Remove(state->slot);
    auto [b, e] = byOwner_.equal_range(state->owner);
    for (auto o = b; o != e; ++o)
        if (o->second == state) {
            byOwner_.erase(o);
            break;
        }
    state->stopped = true;
    state->waitTicket = 0;
    // Comes last, as destructors in the frame may call back into the scheduler, which has let go
    // of this sequence by now. A nested Sequence lives in its parent's frame, so destroying the
    // root takes it along.
    if (state->root) std::exchange(state->root, {}).destroy();
}

void Scheduler::Stop(const SequenceHandle& handle) {
    auto s = handle.state().lock();
    if (!s || s->scheduler != this || s->done) return;
    s->stopped = true;
    // A sequence that stops itself is torn down when its current resume returns.
    if (!s->running) Finish(s.get());
}

void Scheduler::StopAll(const void* owner) {
    // Copied first because Finish erases from byOwner_ and would invalidate the iterator.
    std::vector<SequenceState*> mine;
    auto [b, e] = byOwner_.equal_range(owner);
    for (auto it = b; it != e; ++it) mine.push_back(it->second);
    for (auto* s : mine) {
        s->stopped = true;
        if (!s->running) Finish(s);
    }
}

void Scheduler::StopEverything() {
    std::vector<SequenceState*> all;
    for (auto& s : slots_)
        if (s) all.push_back(s.get());
    for (auto* s : all) {
        s->stopped = true;
        if (!s->running) Finish(s);
    }
}

SequenceState* Scheduler::Current(std::uint32_t slot, std::uint64_t ticket) const {
    SequenceState* s = slot < slots_.size() ? slots_[slot].get() : nullptr;
    return s && ticket != 0 && s->waitTicket == ticket && !s->stopped ? s : nullptr;
}

void Scheduler::ResumeTimed(TimerHeap& heap, Micros now) {
    const auto frame = clock_.frameCount();
    std::vector<TimerHeap::Entry> later; // registered this frame: they wait at least until the next one
    while (!heap.Empty() && heap.Top().due <= now) {
        const TimerHeap::Entry t = heap.Pop();
        // A finished sequence has left the heap, so every entry names a live one.
        SequenceState* s = slots_[t.id].get();
        // Without this, a zero-second wait in a loop would be due again at the same now and keep
        // the pass from ending.
        if (s->registeredPass >= frame) {
            later.push_back(t);
            continue;
        }
        Resume(s);
    }
    // A sequence resumed above may have stopped one set aside here, and the slot may already hold
    // a newer timer; pushing the old entry would put one id in twice.
    for (auto& t : later)
        if (Current(t.id, t.order)) heap.Push(t);
}

void Scheduler::ResumeList(std::vector<Waiting>& list, bool conditions) {
    const auto frame = clock_.frameCount();
    std::vector<Waiting> batch;
    // Waits registered during the pass land in the emptied list, so the batch is finite and they
    // are left for a later call.
    batch.swap(list);
    for (auto& w : batch) {
        SequenceState* s = Current(w.slot, w.ticket);
        if (!s) continue;
        // A next-frame wait made in frame 7 goes back until frame 8; end-of-frame and fixed-step
        // waits may resume in the frame that made them.
        if (s->registeredPass >= frame && s->wait != WaitKind::EndOfFrame && s->wait != WaitKind::FixedStep) {
            list.push_back(w);
            continue;
        }
        if (conditions && s->condition && !s->condition()) {
            list.push_back(w);
            continue;
        }
        Resume(s);
    }
}

void Scheduler::ResumeFrame() {
    ResumeTimed(timed_, clock_.timeUs());
    ResumeTimed(realtime_, clock_.unscaledTimeUs());
    ResumeList(nextFrame_, false);
    ResumeList(conditions_, true);
}

void Scheduler::ResumeFixedStep() {
    ResumeList(fixedStep_, false);
}
void Scheduler::ResumeEndOfFrame() {
    ResumeList(endOfFrame_, false);
}

} // namespace engine
