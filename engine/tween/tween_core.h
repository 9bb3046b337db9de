#pragma once
// The state of one tween, shared by its handle and the tween system. Game code uses the
// `Tween` handle; this header is for the system and for typed tweens.
#include <functional>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine::tween {

enum class LoopType {
    Restart, // each cycle starts again from the start value
    Yoyo,    // every second cycle plays backwards: ping-pong
};

// Where `local` time (delay already taken off) falls among a tween's loops.
struct LoopPoint {
    long long cycle = 0;
    double fraction = 1.0; // 0..1 within the cycle, before the ease
    bool finished = false;
    bool backwards = false; // a yoyo cycle running back
};
LoopPoint LocateInLoops(Micros local, Micros durationUs, int loops, LoopType loopType);

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Configuration, fixed once the tween has begun.
    Micros durationUs = 0;
    Micros delayUs = 0;
    Ease ease = DEFAULT_EASE;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // A tween with a target dies silently once the target is destroyed.
    Weak<Object> target;
    bool hasTarget = false;

    Micros elapsedUs = 0; // delay included
    bool begun = false;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;

    bool TargetGone() const { return hasTarget && !target.IsAlive(); }
    bool Endless() const { return loops < 0; }
    // One playthrough of every loop, without the delay; only meaningful when not endless.
    virtual Micros PlayUs() const { return durationUs * (loops < 1 ? 1 : loops); }
    Micros TotalUs() const { return delayUs + PlayUs(); }

    // Shows the tween as it is `elapsed` after it was started; true once it is finished.
    virtual bool Render(Micros elapsed);

protected:
    // Reads the start values: the first time the tween runs after its delay.
    virtual void Begin() {}
    // Writes the value at eased progress `p` (0 = start, 1 = end, beyond when overshooting).
    virtual void Apply(float /*p*/) {}
};

} // namespace engine::tween
