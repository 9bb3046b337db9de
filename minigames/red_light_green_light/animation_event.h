#pragma once
// Sits next to a runner's animator and relays the stand-up event at the end of the
// knock-back clip to whatever the runner gave it.
#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/component.h"
#include "fighters/fighter_callback.h"

namespace tenfold {

class AnimationEvent final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    FighterCallback action;
    AnimationEvent();
    void OnStandUp() { action.Invoke(); }
};

} // namespace tenfold
