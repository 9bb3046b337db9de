/*
 * Turns elapsed time into a place among the loops, and that into an eased value. Render waits out
 * the delay, calls Begin once, then passes the fraction from LocateInLoops through the ease to
 * Apply.
 */
#include "engine/tween/tween_core.h"

namespace engine::tween {

LoopPoint LocateInLoops(Micros local, Micros durationUs, int loops, LoopType loopType) {
    const bool endless = loops < 0;
    const int cycles = loops < 1 ? 1 : loops;
    LoopPoint at;
    if (durationUs <= 0) {
        // Zero-length: every update lands on the end of the last cycle; endless ones stay there.
        at.cycle = endless ? 0 : cycles - 1;
        at.finished = !endless;
    } else {
        at.cycle = local / durationUs;
        at.fraction = static_cast<double>(local % durationUs) / static_cast<double>(durationUs);
        // With 3 loops of 1 s, 2.5 s is cycle 2 at 0.5. At 3 s the division gives cycle 3 at 0,
        // which is pinned to cycle 2 at 1.0.
        if (!endless && at.cycle >= cycles) {
            at.cycle = cycles - 1;
            at.fraction = 1.0;
            at.finished = true;
        }
    }
    at.backwards = loopType == LoopType::Yoyo && at.cycle % 2 == 1;
    return at;
}

bool TweenCore::Render(Micros elapsed) {
    if (elapsed < delayUs) return false;
    Micros local = elapsed - delayUs;
    if (!begun) {
        begun = true;
        Begin();
    }
    const LoopPoint at = LocateInLoops(local, durationUs, loops, loopType);
    Apply(Evaluate(ease, static_cast<float>(at.backwards ? 1.0 - at.fraction : at.fraction)));
    if (onUpdate) onUpdate();
    return at.finished;
}

} // namespace engine::tween
