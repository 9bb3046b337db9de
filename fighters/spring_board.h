#pragma once
// A map pad that launches fighters entering it up and sideways at 45 degrees: to +x with
// `isRight`, else to -x. Players on the layer "Character" get the launch written into their
// motion state; bots on "Enemy" are told to jump.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tenfold {

class SpringBoard final : public engine::Component {
public:
    bool isRight = false;
    engine::Vector3 LaunchDirection() const;

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;
};

} // namespace tenfold
