#pragma once
// The shove volume a jumper carries in front of it. Armed, it shoves the first other jumper
// that enters it (a bot on "Enemy", the player on "Character") away from its owner, then
// tells its owner through `OnPush`; one arming shoves one jumper.
#include "engine/scene/component.h"
#include "fighters/fighter_callback.h"

namespace tenfold {

class JumpingGameTriggerAttack final : public engine::Component {
public:
    bool canPush = false;
    engine::Weak<engine::GameObject> owner;
    FighterCallback OnPush;

    void SetCanPush(bool canPush_) { canPush = canPush_; }
    void SetOwner(engine::GameObject* owner_) { owner = owner_; }

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;
};

} // namespace tenfold
