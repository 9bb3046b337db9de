/*
 * Describes a two-state animator inside the initialiser of a function-local static, so the first
 * call compiles it and later calls, even from other threads, get the same pointer.
 */
#include "shell/clock_flick.h"

namespace tenfold {

using engine::anim::AnimationClip;
using engine::anim::CurveProperty;

std::shared_ptr<const engine::anim::CompiledController> ClockFlickController() {
    static const auto compiled = [] {
        engine::anim::AnimatorController c;
        c.AddState(STATE_TIMER_IDLE, AnimationClip::Looping(1.0f, "Idle"));
        // The last key equals the first, so the half-second loop restarts without a jump in scale.
        c.AddState(STATE_TIMER_FLICK,
                   AnimationClip::Looping(0.5f, STATE_TIMER_FLICK)
                       .Curve("", CurveProperty::LocalScale,
                              {{0, {1, 1, 1}}, {0.25f, {1.25f, 1.25f, 1}}, {0.5f, {1, 1, 1}}}));
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold
