/*
 * Configures and controls one tween through a weak handle. Each call locks the core and does
 * nothing if it is gone; otherwise the setters, Pause and Play just store fields that
 * TweenCore::Render and the tween system read later. Kill with completion is the exception: it
 * renders the end and runs OnComplete before it returns.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine::tween {

namespace {
// NaN, infinite and negative lengths become 0 with a warning, before they can reach the integer
// conversion.
Micros Seconds(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning(std::string("tween ") + what + " must be 0 or more seconds; 0 is used");
        return 0;
    }
    return ToMicros(seconds);
}
} // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto c = core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = core()) c->delayUs = Seconds(seconds, "delay");
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = core()) {
        // -5 is stored as -1, 0 as 1, and 3 stays 3.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto c = core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = core()) {
        // The flag is read in Begin(), so a change after that would have no effect on the span
        // already worked out.
        if (c->begun)
            Log::Warning("tween already started: SetRelative ignored");
        else
            c->relative = relative;
    }
    return *this;
}

Tween& Tween::SetTarget(Weak<Object> target) {
    if (auto c = core()) {
        // Read before the move below, which may empty the argument. An empty or dead target leaves
        // the tween without one, so TargetGone() stays false.
        c->hasTarget = target.IsAlive();
        c->target = std::move(target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = core()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = core()) c->onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    auto c = core(); // held: OnComplete may drop the last other owner
    if (!c || c->killed) return;
    if (c->inSequence) {
        Log::Warning("tween is part of a sequence: kill the sequence instead");
        return;
    }
    // An endless tween has no end to jump to, and a destroyed target must not be written to; both
    // stop in place without OnComplete.
    if (!complete || c->Endless() || c->TargetGone()) {
        c->killed = true;
        return;
    }
    // With a delay of 0.5 s and two loops of 1 s this renders at 2.5 s, the end of the last cycle.
    c->Render(c->TotalUs());
    if (c->killed) return; // its OnUpdate killed it
    // Set before the callback, so a Kill from inside it returns early instead of completing twice.
    c->killed = true;
    if (c->onComplete) {
        auto fn = c->onComplete;
        fn();
    }
}

void Tween::Pause() {
    if (auto c = core()) c->paused = true;
}

void Tween::Play() {
    if (auto c = core()) c->paused = false;
}

bool Tween::IsActive() const {
    auto c = core();
    return c && !c->killed && !c->TargetGone();
}

bool Tween::IsPlaying() const {
    auto c = core();
    return c && !c->killed && !c->paused && !c->TargetGone();
}

float Tween::Elapsed() const {
    auto c = core();
    return c ? static_cast<float>(ToSeconds(c->elapsedUs)) : 0.0f;
}

} // namespace engine::tween
