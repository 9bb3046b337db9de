#pragma once
// A guard standing about the arena. A thrown weapon that hits one makes it throw up its
// arms ("Whyyy"); the animation's end event lowers them.
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/scene/component.h"

namespace tenfold {

class SurvivalSoldier final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    engine::Weak<engine::anim::Animator> animator;

    SurvivalSoldier();
    void Whyyy(bool active);
    void OnCompleteWhyyy() { Whyyy(false); }
};

} // namespace tenfold
