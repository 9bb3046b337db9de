/*
 * Defines the clips and states of the guard and the player's character as compiled controllers.
 * Each controller is built on the first call and kept in a static, so later calls share the same
 * one. Code elsewhere drives them by the parameter and state names in candy_names.h.
 */
#include "minigames/candy_carving/candy_animators.h"

#include "minigames/candy_carving/candy_names.h"

namespace tenfold::candy {

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;

// Paths start at the object carrying the animator and must match the names the actor builder gives
// its children.
static constexpr const char* MODEL = "Model";
static constexpr const char* GUN_ARM = "Model/GunArm";

std::shared_ptr<const engine::anim::CompiledController> GuardController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddFloat(PARAM_BLEND).AddTrigger(TRIGGER_FIRE);
        c.AddState("Guard", AnimationClip::Looping(2.0f, "Guard")
                                .Curve(MODEL, CurveProperty::LocalScale,
                                       {{0, {1, 1, 1}}, {1.0f, {1.01f, 0.99f, 1.01f}}, {2.0f, {1, 1, 1}}}));
        // The gun comes up to aim and kicks with the shot.
        c.AddState(
            "Fire",
            AnimationClip::Once(1.0f, "Fire")
                .Curve(GUN_ARM, CurveProperty::LocalEulerAngles,
                       {{0, {0, 0, 0}}, {0.4f, {-90, 0, 0}}, {0.5f, {-110, 0, 0}}, {1.0f, {-90, 0, 0}}}));
        // Reachable from whichever state is playing, so the guard needs no separate exit from his
        // idle sway.
        c.AddAnyStateTransition("Fire").If(TRIGGER_FIRE);
        return c.Compile();
    }();
    return compiled;
}

std::shared_ptr<const engine::anim::CompiledController> SitterController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddState("Idle", AnimationClip::Looping(1.2f, "Idle")
                               .Curve(MODEL, CurveProperty::LocalScale,
                                      {{0, {1, 1, 1}}, {0.6f, {1.02f, 0.98f, 1.02f}}, {1.2f, {1, 1, 1}}}));
        // Neither this state nor the dying one has a transition leading to it; candySoilder starts
        // both by name with Play.
        c.AddState(STATE_VICTORY, AnimationClip::Looping(0.5f, STATE_VICTORY)
                                      .Curve(MODEL, CurveProperty::LocalPosition,
                                             {{0, {0, 0, 0}}, {0.25f, {0, 0.5f, 0}}, {0.5f, {0, 0, 0}}}));
        // Tips the model onto its back in half a second. The lift of 0.25 m is half the body's 0.5
        // m depth, so it ends up lying on the floor and not sunk into it.
        c.AddState(STATE_DIE,
                   AnimationClip::Once(0.6f, STATE_DIE)
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {-90, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 0.25f, 0}}}));
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::candy
