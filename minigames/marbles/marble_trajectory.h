#pragma once
// The dotted preview of a throw: numberBall dots, timeOffset seconds of flight apart,
// along the flight the current marble would take with the gauge's direction and strength.
// The impulse is the launch speed (a marble of mass 1) and the marble's drag damps the
// flight exactly as the physics will, so the dots lie where the marble will be.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/object_template.h"

namespace tenfold {

class Marble;

class MarbleTrajectory final : public engine::Component {
public:
    std::vector<engine::Weak<engine::GameObject>> listTrajectoryObjects; // the dots
    ObjectTemplateRef trajctoryObject;                                   // one dot
    int numberBall = 16;
    float timeOffset = 0.1f; // seconds of flight between dots

    void DrawTrajectory(float directionValue, float forcePercent);
    void HideTrajectory();
    // Where dot `n` (from 1) goes for a throw of `marble`.
    engine::Vector3 DotPosition(const Marble& marble, float directionValue, float forcePercent, int n) const;

protected:
    void Start() override;
};

} // namespace tenfold
