#include "engine/tween/tween_core.h"

namespace engine::tween {

bool TweenCore::Render(Micros elapsed) {
    if (elapsed < delayUs) return false;
    Micros local = elapsed - delayUs;
    if (!begun) {
        begun = true;
        Begin();
    }
    const int cycles = loops < 1 ? 1 : loops;
    long long cycle = 0;
    double fraction = 1.0;
    bool finished = false;
    if (durationUs <= 0) {
        // Zero-length: every update lands on the end of the last cycle; endless ones stay there.
        cycle = Endless() ? 0 : cycles - 1;
        finished = !Endless();
    } else {
        cycle = local / durationUs;
        fraction = static_cast<double>(local % durationUs) / static_cast<double>(durationUs);
        if (!Endless() && cycle >= cycles) {
            cycle = cycles - 1;
            fraction = 1.0;
            finished = true;
        }
    }
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float x = static_cast<float>(backwards ? 1.0 - fraction : fraction);
    Apply(Evaluate(ease, x));
    if (onUpdate) onUpdate();
    return finished;
}

} // namespace engine::tween
