#pragma once
// The aiming gauge on the marbles screen: one bar that first swings as a needle between
// -rotationAngle and +rotationAngle (1.5 s a leg) for the direction, then grows and shrinks
// between minForceLength and maxForceLength (1 s a leg) for the strength, both with in-out
// cubic eases. While the bar moves, every physics step redraws the flight preview.
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace tenfold {

class MarbleTrajectory;

class MarbleAxis final : public engine::Component {
public:
    static constexpr float BAR_WIDTH = 108.0f;
    static constexpr float RESET_LENGTH = 200.0f;

    engine::Weak<MarbleTrajectory> marbleTrajectory;
    float rotationAngle = 20.0f; // degrees either side
    float directionValue = 0.0f; // last direction read, -1 … +1
    bool forForce = false;       // the strength bar moves and the preview shows
    float minForceLength = 150.0f;
    float maxForceLength = 400.0f; // also the divisor that makes a height a strength
    float currentMoveDir = 1.0f;
    float currentForceDir = 1.0f;

    void StartMove(bool forDirection, bool forForce_);
    void TurnToDefaultDirectionValue();
    void TurnToDefaultForceValue();
    void MoveForDirection();
    void MoveForForce();
    // Stops every running tween of the game, not only the gauge's.
    void StopMove();
    float GetDirectionValue();
    // Hides the preview.
    float GetForceValue();

    // The needle's angle about the screen's forward axis, -180 … 180 degrees.
    float NeedleDegrees();
    float BarLength();

protected:
    void FixedUpdate() override;

private:
    engine::ui::RectTransform* Rect();
    engine::Weak<engine::ui::RectTransform> _rectTransform;
};

} // namespace tenfold
