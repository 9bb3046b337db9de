#pragma once
// Turns a model about its vertical axis as a finger drags across this element: a drag
// to the right turns it by −rotateSpeed degrees per screen unit.
#include "engine/scene/game_object.h"
#include "engine/ui/event_handlers.h"

namespace tenfold {

class RotateArea final : public engine::Component,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler {
public:
    engine::Weak<engine::GameObject> player; // the model to turn
    engine::Vector2 lastPosition;
    engine::Vector2 mouseDeltaPosition;
    engine::Vector2 currentPosition;
    float rotateSpeed = 1.0f; // degrees per screen unit

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
};

} // namespace tenfold
