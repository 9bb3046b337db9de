/*
 * Plays tweens and callbacks on one timeline that is itself a tween. The handle takes children out
 * of the system's pending list with Joinable and places them; from then on SequenceCore::Render
 * sets their time from the sequence's own eased position. Building must be done before the first
 * render past the delay, because begun closes the sequence to further items.
 */
#include "engine/tween/tween_sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

// The child's length is read here once, so its delay and loops must be set before it joins. A 1 s
// child placed at 2 s in a sequence of 2.5 s stretches it to 3 s.
void SequenceCore::Place(Micros at, const std::shared_ptr<TweenCore>& child) {
    Item item;
    item.at = at;
    item.tween = child;
    items_.push_back(std::move(item));
    lastStartUs_ = at;
    durationUs = std::max(durationUs, at + child->TotalUs());
}

bool SequenceCore::Render(Micros elapsed) {
    if (elapsed < delayUs) return false;
    const Micros local = elapsed - delayUs;
    begun = true;
    const LoopPoint at = LocateInLoops(local, durationUs, loops, loopType);
    const long long cycle = at.cycle;
    const double fraction = at.fraction;
    const bool finished = at.finished;
    const bool backwards = at.backwards;
    if (cycle != cycle_) {
        cycle_ = cycle;
        for (auto& item : items_) item.done = false;
        // Puts started children back to local time 0, last to first, so that where several write
        // the same value the earliest placed one has the final word.
        if (loopType == LoopType::Restart)
            for (auto it = items_.rbegin(); it != items_.rend(); ++it)
                if (it->tween && it->tween->begun) it->tween->Render(it->tween->delayUs);
    }
    const float eased = Evaluate(ease, static_cast<float>(backwards ? 1.0 - fraction : fraction));
    // An ease that overshoots can put this below 0 or past the duration; the clamp further down
    // keeps each child within its own length.
    const Micros position = static_cast<Micros>(std::llround(static_cast<double>(durationUs) * eased));

    for (std::size_t k = 0; k < items_.size() && !killed; ++k) {
        // Running back, later items go first, so an earlier tween of the same value writes over
        // the start value that a later one falls back to.
        Item& item = backwards ? items_[items_.size() - 1 - k] : items_[k];
        if (!item.tween) {
            // Callbacks run on forward cycles only, once per cycle, at the first render that
            // reaches or passes their time.
            if (!backwards && !item.done && position >= item.at) {
                item.done = true;
                auto fn = item.callback;
                if (fn) fn();
            }
            continue;
        }
        TweenCore& child = *item.tween;
        if (child.killed || child.TargetGone()) continue;
        // Rendering a child before its turn would make it read its start value too early, before
        // the tweens ahead of it have moved that value.
        if (position < item.at && !child.begun) continue;
        // For a 0.5 s child placed at 1 s, position 1.2 s gives 0.2 s and position 3 s gives 0.5
        // s, so a long frame still lands it on its end.
        const Micros childTime = std::clamp<Micros>(position - item.at, 0, child.TotalUs());
        child.elapsedUs = childTime;
        const bool childDone = child.Render(childTime);
        if (childDone && !backwards && !item.done) {
            item.done = true;
            auto fn = child.onComplete;
            if (fn) fn();
        }
    }
    // A callback above may have killed the sequence; false keeps it from being reported as
    // finished.
    if (killed) return false;
    if (onUpdate) onUpdate();
    return finished;
}

// Returns the child ready for Place, or null with nothing changed. A non-null result has already
// left the system's list, so the caller must place it or it will not run.
std::shared_ptr<TweenCore> TweenSequence::Joinable(const Tween& tween) {
    auto seq = seq_.lock();
    if (!seq) return nullptr;
    if (seq->begun) {
        Log::Warning("tween sequence already started: nothing more can join it");
        return nullptr;
    }
    auto core = tween.core();
    if (!core || core->killed) {
        Log::Warning("tween sequence: the tween is no longer active");
        return nullptr;
    }
    if (core->Endless()) {
        Log::Warning("tween sequence: an endless tween cannot join a sequence");
        return nullptr;
    }
    // The self test has to come before Adopt: a new sequence is pending too, and would otherwise
    // be adopted into itself. Adopt fails for tweens that have already been through an update.
    if (core->inSequence || core == seq || !seq->system_->Adopt(core)) {
        Log::Warning("tween sequence: only a fresh tween can join a sequence");
        return nullptr;
    }
    core->inSequence = true;
    return core;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (auto child = Joinable(tween)) {
        auto seq = seq_.lock();
        seq->Place(seq->durationUs, child);
    }
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (auto child = Joinable(tween)) {
        auto seq = seq_.lock();
        // Callbacks and intervals leave lastStartUs_ alone: after a 1 s tween appended at 0 and a
        // callback at 1 s, a joined tween still starts at 0.
        seq->Place(seq->lastStartUs_, child);
    }
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const Tween& tween) {
    if (auto child = Joinable(tween)) seq_.lock()->Place(ToMicros(std::max(0.0f, atSeconds)), child);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Only the end moves, and the next Append starts there; an interval placed last holds back the
    // sequence's completion.
    if (auto seq = seq_.lock(); seq && !seq->begun) seq->durationUs += ToMicros(std::max(0.0f, seconds));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    if (auto seq = seq_.lock()) PlaceCallback(seq->durationUs, std::move(fn));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    PlaceCallback(ToMicros(std::max(0.0f, atSeconds)), std::move(fn));
    return *this;
}

void TweenSequence::PlaceCallback(Micros at, std::function<void()> fn) {
    auto seq = seq_.lock();
    if (!seq) return;
    if (seq->begun) {
        Log::Warning("tween sequence already started: nothing more can join it");
        return;
    }
    SequenceCore::Item item;
    item.at = at;
    item.callback = std::move(fn);
    // A callback past the end stretches the sequence, so the position can reach it.
    seq->durationUs = std::max(seq->durationUs, at);
    seq->items_.push_back(std::move(item));
}

} // namespace engine::tween
