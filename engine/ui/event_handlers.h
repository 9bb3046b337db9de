#pragma once
// Pointer events a component receives by implementing these interfaces. The event
// system finds the handler by walking up from the touched graphic to the first active
// object with an enabled component that implements the interface, and calls every such
// component on that object. Positions are screen pixels; RectTransform::ScreenToLocal
// turns them into an element's own units.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;      // now
    Vector2 delta;         // since the last event of this pointer
    Vector2 pressPosition; // where it went down
    bool dragging = false;
    // Cleared by an IInitializePotentialDragHandler that wants drags from the first pixel.
    bool useDragThreshold = true;
    Weak<GameObject> pointerPress; // the object that took the press
    Weak<GameObject> pointerDrag;  // the object that takes the drag
    Weak<GameObject> hit;          // the topmost graphic under the pointer
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// A press and a release over the same handler, with no drag in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~IEndDragHandler() = default;
};

} // namespace engine::ui
