/*
 * Drives the aiming gauge, a single rectangle that first swings as a needle and then grows and
 * shrinks as a power bar. StartMove picks the phase, and each tween's completion starts the next
 * leg until StopMove ends the tweens. GetDirectionValue stores the chosen direction, which
 * FixedUpdate needs for the preview during the power phase, so it must be read before that phase
 * begins.
 */
#include "minigames/marbles/marble_axis.h"

#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/marbles/marble_trajectory.h"

namespace tenfold {

using engine::tween::Ease;

static constexpr float NEEDLE_LEG_SECONDS = 1.5f;
static constexpr float BAR_LEG_SECONDS = 1.0f;

engine::ui::RectTransform* MarbleAxis::Rect() {
    if (!_rectTransform) _rectTransform = GetComponent<engine::ui::RectTransform>();
    return _rectTransform.Get();
}

void MarbleAxis::StartMove(bool forDirection, bool forForce_) {
    forForce = forForce_;
    if (forDirection) {
        TurnToDefaultDirectionValue();
        TurnToDefaultForceValue();
        MoveForDirection();
    } else if (forForce) {
        // The rotation is left alone here, so the bar grows along the direction already chosen.
        TurnToDefaultForceValue();
        MoveForForce();
    }
}

void MarbleAxis::TurnToDefaultDirectionValue() {
    currentMoveDir = 1;
    transform().SetLocalEulerAngles({0, 0, rotationAngle});
}

void MarbleAxis::TurnToDefaultForceValue() {
    currentForceDir = 1;
    if (auto* rect = Rect()) rect->SetSizeDelta({BAR_WIDTH, RESET_LENGTH});
}

void MarbleAxis::MoveForDirection() {
    // The sign flips before the leg starts. As the reset leaves it at 1 with the needle at
    // +rotationAngle, the first leg runs to -rotationAngle; the bar likewise heads for its minimum
    // first.
    currentMoveDir = -currentMoveDir;
    engine::tween::LocalRotate(transform(), {0, 0, currentMoveDir * rotationAngle}, NEEDLE_LEG_SECONDS)
        .SetEase(Ease::InOutCubic)
        .OnComplete([this] { MoveForDirection(); });
}

void MarbleAxis::MoveForForce() {
    auto* rect = Rect();
    if (!rect) return;
    currentForceDir = -currentForceDir;
    const float length = currentForceDir == 1 ? maxForceLength : minForceLength;
    engine::ui::SizeDelta(*rect, {BAR_WIDTH, length}, BAR_LEG_SECONDS)
        .SetEase(Ease::InOutCubic)
        .OnComplete([this] { MoveForForce(); });
}

void MarbleAxis::StopMove() {
    // This ends all tweens of the world, not just the gauge's own.
    engine::tween::Tweens(world()).KillAll();
    forForce = false;
}

float MarbleAxis::NeedleDegrees() {
    float degrees = transform().localEulerAngles().z;
    // Angles past the half turn become negative, so 340 reads as -20.
    if (degrees >= 180) degrees -= 360;
    return degrees;
}

float MarbleAxis::BarLength() {
    auto* rect = Rect();
    return rect ? rect->sizeDelta().y : RESET_LENGTH;
}

float MarbleAxis::GetDirectionValue() {
    directionValue = rotationAngle != 0 ? NeedleDegrees() / rotationAngle : 0;
    return directionValue;
}

// Also hides the preview; while forForce is still set, the next FixedUpdate draws it again, so
// StopMove has to clear the flag.
float MarbleAxis::GetForceValue() {
    if (auto* preview = marbleTrajectory.Get()) preview->HideTrajectory();
    return BarLength() / maxForceLength;
}

void MarbleAxis::FixedUpdate() {
    if (!forForce) return;
    if (auto* preview = marbleTrajectory.Get())
        preview->DrawTrajectory(directionValue, BarLength() / maxForceLength);
}

} // namespace tenfold
