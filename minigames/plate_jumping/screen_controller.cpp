/*
 * Shows or hides a floating screen's picture and, on each physics step, turns its propellers and
 * moves it up and down.
 */
#include "minigames/plate_jumping/screen_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tenfold {

void ScreenController::Start() {
    startPosition = transform().position();
}

void ScreenController::SetActiveScreen(bool active) {
    if (auto* face = spriteRendererParent.Get()) face->SetActive(active);
}

void ScreenController::SetValue(const std::string& sprite) {
    if (auto* face = spriteRenderer.Get()) face->Show(sprite);
}

void ScreenController::FixedUpdate() {
    const float dt = static_cast<float>(world().clock.fixedDeltaTime());
    timeCounting += dt;
    const engine::Vector3 spin{-90, timeCounting * 360 * rotationSpeed * dt, 0};
    for (auto* propeller : {leftPropeller.Get(), rightPropeller.Get()})
        if (propeller) propeller->transform().SetLocalEulerAngles(spin);
    // Testing the direction as well means one reversal per limit; otherwise an offset slightly
    // past 0.5 could flip it again on the way back.
    if (yOffSet >= 0.5f && direction == 1.0f)
        direction = -1.0f;
    else if (yOffSet <= -0.5f && direction == -1.0f)
        direction = 1.0f;
    yOffSet += direction * updownSpeed * dt;
    // Computed from the fixed start, so rounding does not add up, but a position set elsewhere is
    // overwritten at the next step.
    transform().SetPosition(startPosition + engine::Vector3{0, yOffSet, 0});
}

} // namespace tenfold
