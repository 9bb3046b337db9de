/*
 * Turns the horizontal part of each drag step into a rotation of the model about the up axis.
 */
#include "framework/rotate_area.h"

namespace tenfold {

void RotateArea::OnBeginDrag(engine::ui::PointerEventData& data) {
    lastPosition = data.position;
}

void RotateArea::OnDrag(engine::ui::PointerEventData& data) {
    currentPosition = data.position;
    mouseDeltaPosition = currentPosition - lastPosition;
    // With rotateSpeed 1, a move from x = 100 to x = 130 rotates by -30 degrees.
    if (engine::GameObject* model = player.Get())
        model->transform().Rotate(engine::Vector3::Up(), -mouseDeltaPosition.x * rotateSpeed);
    lastPosition = currentPosition;
}

} // namespace tenfold
