#include "engine/sequence/scheduler.h"

#include <cassert>

namespace engine {

std::coroutine_handle<>
Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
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
    state->leaf = h;
    state->scheduler->Register(*state, kind, amount, std::move(condition));
}

Scheduler::~Scheduler() {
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
    states_.emplace(raw, state);
    byOwner_.emplace(owner, raw);
    SequenceHandle handle{state};
    Resume(raw);
    return handle;
}

void Scheduler::Register(SequenceState& state, WaitKind kind, Micros amount,
                         std::function<bool()> condition) {
    state.wait = kind;
    state.waitTicket = ++ticket_;
    state.registeredPass = clock_.frameCount();
    state.condition = std::move(condition);
    switch (kind) {
    case WaitKind::Seconds:
        timed_.push({clock_.timeUs() + amount, ++order_, &state, state.waitTicket});
        break;
    case WaitKind::SecondsRealtime:
        realtime_.push({clock_.unscaledTimeUs() + amount, ++order_, &state, state.waitTicket});
        break;
    case WaitKind::NextFrame:
        nextFrame_.push_back({&state, state.waitTicket});
        break;
    case WaitKind::EndOfFrame:
        endOfFrame_.push_back({&state, state.waitTicket});
        break;
    case WaitKind::FixedStep:
        fixedStep_.push_back({&state, state.waitTicket});
        break;
    case WaitKind::Condition:
        conditions_.push_back({&state, state.waitTicket});
        break;
    case WaitKind::None:
        break;
    }
}

void Scheduler::Resume(SequenceState* state) {
    state->wait = WaitKind::None;
    state->condition = nullptr;
    state->running = true;
    state->leaf.resume();
    state->running = false;
    if (state->done || state->stopped) Finish(state);
}

void Scheduler::Finish(SequenceState* state) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    auto keep = it->second; // the state outlives its own erasure
    states_.erase(it);
    auto [b, e] = byOwner_.equal_range(state->owner);
    for (auto o = b; o != e; ++o)
        if (o->second == state) {
            byOwner_.erase(o);
            break;
        }
    state->stopped = true;
    state->waitTicket = 0;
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
    for (auto& [raw, _] : states_) all.push_back(raw);
    for (auto* s : all) {
        s->stopped = true;
        if (!s->running) Finish(s);
    }
}

bool Scheduler::Current(const Waiting& w) const {
    return w.ticket != 0 && w.state->waitTicket == w.ticket && !w.state->stopped;
}

void Scheduler::ResumeTimed(TimedQueue& queue, Micros now) {
    const auto frame = clock_.frameCount();
    std::vector<Timed> later; // registered this frame: they wait at least until the next one
    while (!queue.empty() && queue.top().due <= now) {
        Timed t = queue.top();
        queue.pop();
        if (states_.find(t.state) == states_.end() || t.state->waitTicket != t.ticket) continue;
        if (t.state->registeredPass >= frame) {
            later.push_back(t);
            continue;
        }
        Resume(t.state);
    }
    for (auto& t : later) queue.push(t);
}

void Scheduler::ResumeList(std::vector<Waiting>& list, bool conditions) {
    const auto frame = clock_.frameCount();
    std::vector<Waiting> batch;
    batch.swap(list);
    for (auto& w : batch) {
        if (states_.find(w.state) == states_.end() || !Current(w)) continue;
        if (w.state->registeredPass >= frame && w.state->wait != WaitKind::EndOfFrame &&
            w.state->wait != WaitKind::FixedStep) {
            list.push_back(w);
            continue;
        }
        if (conditions && w.state->condition && !w.state->condition()) {
            list.push_back(w);
            continue;
        }
        Resume(w.state);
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
