#pragma once
// Turns the frame's pointer events into UI events, right after the input system has
// applied them (PreUpdate), so a button's listeners run before the frame's Update:
// down → (initialize potential drag) → begin drag past the threshold → drag → up →
// click when released over the handler that took the press, with no drag in between →
// end drag. Hit-testing finds the topmost raycast target: higher canvas sort orders
// first, then later in the hierarchy (later siblings, children over parents).
#include <map>
#include <optional>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct UIHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Canvas* canvas = nullptr; // the root canvas
};

class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world);

    // Pixels a press must travel before it becomes a drag.
    float dragThresholdPixels = 10.0f;

    void PreUpdate() override;
    // Mirrors every rectangle's pivot into its transform, after the frame's changes.
    void LateUpdate() override;

    // Raycast targets under a screen point, topmost first.
    std::vector<UIHit> RaycastAll(Vector2 screenPixels) const;
    std::optional<UIHit> Raycast(Vector2 screenPixels) const;
    // Whether the pointer's last known position is over a raycast target.
    bool IsPointerOverUI(int pointerId = 0) const;
    // The object that took the press of a pointer that is still down.
    GameObject* pressedObject(int pointerId) const;

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    // Enabled root canvases, in the order they came up.
    std::vector<Canvas*> rootCanvases() const;

private:
    struct PointerState {
        PointerEventData data;
        Weak<GameObject> press;
        Weak<GameObject> drag;
        bool eligibleForClick = true;
    };

    void Down(const input::InputEvent& e);
    void Move(const input::InputEvent& e);
    void Up(const input::InputEvent& e);
    GameObject* TopObject(Vector2 screenPixels) const;

    World& world_;
    input::InputSystem& input_;
    std::vector<Weak<Canvas>> canvases_;
    std::map<int, PointerState> pointers_;
};

// Whether the primary pointer is over the UI: what a 3D touch handler asks first.
bool IsPointerOverUI(World& world, int pointerId = 0);

} // namespace engine::ui
