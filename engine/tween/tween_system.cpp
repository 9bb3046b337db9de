/*
 * Owns the tweens of a world in two lists and advances them once per update. Add and Sequence put
 * new ones in pending_, where Adopt can still take them for a sequence. Update moves the rest to
 * active_, renders them, runs OnComplete for those that finish and then sweeps out the killed.
 * Killing only sets a flag, which makes it possible from inside callbacks.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_sequence.h"

namespace engine::tween {

Tween TweenSystem::Add(std::shared_ptr<TweenCore> core, float seconds, Weak<Object> target) {
    Tween handle(core);
    core->ease = defaultEase;
    // The list now owns the core and the handle refers to it weakly, which is why the handle is
    // made before this move.
    pending_.push_back(std::move(core));
    handle.SetTarget(std::move(target));
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning("tween length must be 0 or more seconds; 0 is used");
        seconds = 0.0f;
    }
    handle.core()->durationUs = ToMicros(seconds);
    return handle;
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> fn, Weak<Object> target) {
    // A bare TweenCore has an empty Begin and Apply, so all it does is let time pass until
    // OnComplete.
    return Add(std::make_shared<TweenCore>(), seconds, std::move(target)).OnComplete(std::move(fn));
}

// Does not go through Add, so defaultEase is not applied and the sequence keeps its linear ease.
TweenSequence TweenSystem::Sequence() {
    auto core = std::make_shared<SequenceCore>(*this);
    pending_.push_back(core);
    return TweenSequence(core);
}

// Succeeds only while the tween waits for its first update. The erase drops the list's ownership,
// so the caller must hold the pointer.
bool TweenSystem::Adopt(const std::shared_ptr<TweenCore>& core) {
    auto it = std::find(pending_.begin(), pending_.end(), core);
    if (it == pending_.end()) return false;
    pending_.erase(it);
    return true;
}

template <class Fn> void TweenSystem::ForEachLive(Fn fn) const {
    for (auto* list : {&active_, &pending_})
        for (auto& t : *list)
            if (!t->killed) fn(t);
}

// Tweens inside a sequence are in neither list and are not found. The result counts the matches
// collected up front, even if one completion kills another match.
int TweenSystem::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    std::vector<std::shared_ptr<TweenCore>> hit;
    ForEachLive([&](const std::shared_ptr<TweenCore>& t) {
        if (t->hasTarget && t->target.Get() == target) hit.push_back(t);
    });
    // Completions may make or kill tweens: act on the collected list only.
    for (auto& t : hit) Tween(t).Kill(complete);
    return static_cast<int>(hit.size());
}

// Entries stay in their lists, marked, until the sweep at the end of an update.
int TweenSystem::KillAll() {
    int n = 0;
    ForEachLive([&](const std::shared_ptr<TweenCore>& t) {
        t->killed = true;
        ++n;
    });
    return n;
}

bool TweenSystem::IsTweening(const Object* target) const {
    bool found = false;
    ForEachLive([&](const std::shared_ptr<TweenCore>& t) {
        if (t->hasTarget && t->target.Get() == target) found = true;
    });
    return target && found;
}

std::size_t TweenSystem::ActiveCount() const {
    std::size_t n = 0;
    // A tween whose target died since the last update is not marked killed yet, so it is left out
    // here.
    ForEachLive([&](const std::shared_ptr<TweenCore>& t) { n += t->TargetGone() ? 0 : 1; });
    return n;
}

void TweenSystem::Update() {
    for (auto& t : pending_) active_.push_back(std::move(t));
    pending_.clear();
    const Micros scaled = world_.clock.deltaUs();
    const Micros unscaled = ToMicros(world_.clock.unscaledDeltaTime());
    // Nothing is added to or removed from active_ during the pass (new tweens go to
    // pending_, kills only mark), so plain pointers into it stay valid.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore* t = active_[i].get();
        // A paused tween gathers no elapsed time, so Play resumes it where it stopped.
        if (t->killed || t->paused) continue;
        if (t->TargetGone()) {
            t->killed = true;
            continue;
        }
        t->elapsedUs += t->unscaled ? unscaled : scaled;
        // OnUpdate may kill the tween during Render; its OnComplete is then skipped.
        if (!t->Render(t->elapsedUs) || t->killed) continue;
        // Marked first, so the handle already reads as inactive inside OnComplete and a Complete()
        // there cannot run it again.
        t->killed = true;
        if (t->onComplete) {
            auto fn = t->onComplete; // the callback may replace it
            fn();
        }
    }
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) { return t->killed; });
}

} // namespace engine::tween
