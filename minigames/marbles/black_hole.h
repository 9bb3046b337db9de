#pragma once
// The black-hole booster's pull around one hole: a trigger volume, switched on by the
// booster, that pushes every marble inside towards its centre with a force of 1, once for
// each collider that stays inside in a physics step.
#include <vector>

#include "engine/scene/component.h"

namespace tenfold {

class Marble;

class BlackHole final : public engine::Component {
public:
    std::vector<engine::Weak<Marble>> marbleList; // inside the volume, no duplicates

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerStay(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
};

} // namespace tenfold
