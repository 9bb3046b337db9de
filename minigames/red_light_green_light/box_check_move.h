#pragma once
// The doll's detection volume. While it is live (red light, the doll facing the field) it
// marks every runner inside it that moves: the player is shown its alert and shot by the
// next shooting sequence; a bot leaves the race and waits in the level manager's DummyList.
#include "engine/scene/component.h"

namespace tenfold {

class BoxCheckMove final : public engine::Component {
protected:
    void OnTriggerStay(engine::physics::Collider& other) override;
};

} // namespace tenfold
