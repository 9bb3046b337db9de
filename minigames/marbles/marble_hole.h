#pragma once
// A hole of the board: a trigger volume that counts a marble lying in it once the marble
// has come to rest (or was never thrown), posting "MarbleInHole", and uncounts it with
// "MarbleOutHole" when it is knocked out. A marble rolling through is never counted.
#include <vector>

#include "engine/scene/component.h"

namespace tenfold {

class BlackHole;
class Marble;

class MarbleHole final : public engine::Component {
public:
    std::vector<engine::Weak<Marble>> marbleList; // inside the volume, no duplicates
    engine::Weak<BlackHole> blackHole;            // its pull, inactive at start

    void SetActiveBlackHole(bool active);
    // Hides every marble in the volume; they stay counted.
    void DeActiveMarbleInHole();

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerStay(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
};

// The marble a collider on the layer "Character" belongs to, or none.
Marble* MarbleOf(engine::physics::Collider& collider);

} // namespace tenfold
