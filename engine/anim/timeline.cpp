/*
 * Moves a playback position along a fixed duration and sends the signals it passes to their
 * receivers. Advance works out the stretch covered, stores the new position and lets FireSignals
 * deliver, then stops, holds or wraps at the end. Handlers may call Play, Stop or SetTime in the
 * middle of this, so those raise `runs_`, by which a running pass sees that it is out of date.
 * `fresh_` marks that signals exactly at the start position are still due.
 */
#include "engine/anim/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/object_path.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine::anim {

void Timeline::Awake() {
    world().System<AnimationSystem>().Add(this);
    registered_ = true;
    if (playOnAwake) Play();
}

void Timeline::OnDestroy() {
    // The flag is false if Awake never ran, and then there is nothing to remove.
    if (registered_) world().System<AnimationSystem>().Remove(this);
}

Timeline& Timeline::AddSignal(float time, std::string method, EventArgument argument, Weak<GameObject> to) {
    signals.push_back({time, std::move(method), argument, std::move(to)});
    return *this;
}

bool Timeline::HasSignal(std::string_view method) const {
    for (const auto& s : signals)
        if (s.method == method) return true;
    return false;
}

Micros Timeline::DurationUs() const {
    return std::isfinite(duration) && duration > 0 ? ToMicros(duration) : 0;
}

// Resuming from a pause keeps the position; starting from stopped rewinds. The count rises in both
// cases, so a handler that pauses and plays again still ends the pass it was called from.
void Timeline::Play() {
    if (state_ == PlayState::Playing) return;
    if (state_ == PlayState::Stopped) {
        timeUs_ = 0;
        fresh_ = true;
    }
    state_ = PlayState::Playing;
    ++runs_;
}

void Timeline::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void Timeline::Stop() {
    if (state_ == PlayState::Stopped) return;
    state_ = PlayState::Stopped;
    timeUs_ = 0;
    fresh_ = true;
    ++runs_;
    // Comes last, so a listener sees a stopped, rewound timeline and may call Play on it.
    RaiseStopped();
}

void Timeline::SetTime(double seconds) {
    timeUs_ = std::isfinite(seconds) && seconds > 0 ? std::min(ToMicros(seconds), DurationUs()) : 0;
    // After a jump to 0 the signals at 0 fire again; after a jump to 1.5 s, one exactly at 1.5 s
    // does not.
    fresh_ = timeUs_ == 0;
    ++runs_;
}

int Timeline::AddStoppedListener(std::function<void(Timeline&)> fn, Weak<Object> owner) {
    // Kept apart because a dead owner and no owner look alike later: the first drops the listener,
    // the second keeps it.
    const bool hasOwner = owner.IsAlive();
    listeners_.push_back({nextListener_, std::move(fn), std::move(owner), hasOwner});
    return nextListener_++;
}

void Timeline::RemoveStoppedListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Timeline::RaiseStopped() {
    std::erase_if(listeners_, [](const Listener& l) { return l.hasOwner && !l.owner; });
    auto due = listeners_; // a listener may add or remove listeners
    // The owner is tested again, as an earlier listener in this round may have destroyed it.
    for (auto& l : due)
        if ((!l.hasOwner || l.owner) && l.fn) l.fn(*this);
}

// Covers the times after `from` up to and including `to`, so adjoining stretches never fire a
// signal twice. Returns false once a handler has stopped, paused, restarted or moved the timeline.
bool Timeline::FireSignals(Micros from, Micros to, bool includeFrom) {
    if (signals.empty()) return true;
    const std::uint64_t run = runs_;
    // Signals in time order; a copy, since a handler may edit the list.
    auto due = signals;
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const auto& s : due) {
        // With a duration of 2 s, a signal at 3 s fires at 2 s and one at -1 s at 0.
        const Micros t = std::clamp(ToMicros(std::max(0.0f, s.time)), Micros{0}, DurationUs());
        if (!((t > from || (includeFrom && t == from)) && t <= to)) continue;
        GameObject* target = s.receiver ? s.receiver.Get() : (receiver ? receiver.Get() : &gameObject());
        if (!target || !SendAnimationEvent(*target, s.method, s.argument))
            Log::Warning("timeline on " + ObjectPath(gameObject()) + ": no handler for the signal \"" +
                         s.method + "\"");
        if (runs_ != run || state_ != PlayState::Playing) return false;
    }
    return true;
}

void Timeline::Advance(Micros deltaUs) {
    if (state_ != PlayState::Playing || deltaUs <= 0) return;
    const Micros length = DurationUs();
    Micros at = timeUs_;
    bool first = fresh_;
    fresh_ = false;
    if (wrapMode != WrapMode::Loop || length <= 0) {
        const Micros to = std::min(at + deltaUs, length);
        // Stored before any handler runs, so a position set by a handler is not overwritten.
        timeUs_ = to;
        if (FireSignals(at, to, first) && to >= length && wrapMode == WrapMode::None) Stop();
        return;
    }
    // Each pass over the end runs the signals up to it, then those from the start again.
    Micros left = deltaUs;
    // From 1.5 s of 2 s, a step of 1 s fires up to 2 s, then from 0 to 0.5 s. The limit bounds the
    // work when the step is huge against the length.
    for (int pass = 0; pass < 1000; ++pass) {
        const Micros end = at + left;
        if (end < length) {
            timeUs_ = end;
            FireSignals(at, end, first);
            return;
        }
        timeUs_ = length;
        if (!FireSignals(at, length, first)) return;
        left = end - length;
        at = 0;
        first = true;
        timeUs_ = 0;
    }
}

} // namespace engine::anim
