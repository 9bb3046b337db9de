#pragma once
// A soldier beside the field who throws bombs: given one, he holds it in his hand and
// plays his throw, whose animation events let go of the bomb and end the throw.
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace tenfold {

class BombGreenGame;

class BombSoldier final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    engine::Weak<BombGreenGame> bomb;            // the bomb in hand
    engine::Weak<engine::GameObject> bombParent; // the hand
    bool isHoldingBomb = false;

    BombSoldier();
    void ThrowBomb();
    void ThrowComplete();
    void ReleaseBomb();

private:
    engine::anim::Animator* Anim();
    engine::Weak<engine::anim::Animator> _animator;
};

} // namespace tenfold
