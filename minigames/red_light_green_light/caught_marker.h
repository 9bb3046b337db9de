#pragma once
// The "caught" badge over a runner: a red "!" on a white disc, turned to the camera. It shows
// while the runner's alert is up (the doll has caught it) and, once the runner falls, rides
// over its falling body a while longer, so the shot reads as the outcome of being caught.
// The alert object stays what the game reads; the badge only shows it.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace tenfold {

class CaughtMarker final : public engine::Component {
public:
    float holdSeconds = 1.5f; // over the falling body, after the alert goes down
    float heightAbove = 1.3f; // metres over the body's torso
    engine::Weak<engine::GameObject> alert;
    engine::Weak<engine::GameObject> badge; // the drawn part, a child

    // The runner fell: the badge follows `torso` from now on.
    void Follow(engine::GameObject* torso);

protected:
    void LateUpdate() override;

private:
    engine::Weak<engine::GameObject> torso_;
    double hideAt_ = -1; // unscaled seconds; below zero while the alert has not gone down
};

} // namespace tenfold
