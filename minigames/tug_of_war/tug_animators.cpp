/*
 * Builds one animator controller, with three looping clips and a trigger for each, on the first
 * call and hands the same shared copy to later callers. The clips move only the child named by
 * MODEL, so a member's root, with its body and collider, stays where the rope carries it.
 */
#include "minigames/tug_of_war/tug_animators.h"

#include "minigames/tug_of_war/tug_names.h"

namespace tenfold::tug {

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;

// Must match the name of the child object BuildMember creates, since the curves find their target
// by it.
static constexpr const char* MODEL = "Model";

std::shared_ptr<const engine::anim::CompiledController> TeamController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddTrigger(TRIGGER_PULL).AddTrigger(TRIGGER_IDLE).AddTrigger(TRIGGER_VICTORY);
        c.AddState("Idle", AnimationClip::Looping(1.2f, "Idle")
                               .Curve(MODEL, CurveProperty::LocalScale,
                                      {{0, {1, 1, 1}}, {0.6f, {1.02f, 0.98f, 1.02f}}, {1.2f, {1, 1, 1}}}));
        // Leaning back into the rope, with a stagger of the feet every half second.
        c.AddState("Pull", AnimationClip::Looping(0.5f, "Pull")
                               .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                      {{0, {-22, 0, 3}}, {0.25f, {-30, 0, -3}}, {0.5f, {-22, 0, 3}}})
                               .Curve(MODEL, CurveProperty::LocalPosition,
                                      {{0, {0, 0, 0}}, {0.25f, {0, 0.05f, 0.12f}}, {0.5f, {0, 0, 0}}}));
        // The rotation held at zero stands the model upright while it hops, in place of Pull's
        // lean of 22 to 30 degrees.
        c.AddState("Victory",
                   AnimationClip::Looping(0.5f, "Victory")
                       .Curve(MODEL, CurveProperty::LocalPosition,
                              {{0, {0, 0, 0}}, {0.25f, {0, 0.5f, 0}}, {0.5f, {0, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {0, 0, 0}}}));
        c.AddAnyStateTransition("Pull").If(TRIGGER_PULL);
        c.AddAnyStateTransition("Idle").If(TRIGGER_IDLE);
        c.AddAnyStateTransition("Victory").If(TRIGGER_VICTORY);
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::tug
