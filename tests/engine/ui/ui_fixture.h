/*
 * Gives the UI tests a common base: a ready canvas, helpers that inject touches, and a component
 * that records pointer events. Points are given in canvas units and turned into screen pixels
 * before they reach the input system or a raycast, so a test reads the same at any screen size.
 * The injecting helpers do not advance time; apart from TapAt, the caller runs the world frame.
 */
#pragma once
// A world with one 1080×1920 canvas and a finger that touches in canvas units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/test_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace tenfold_test {

using namespace engine;
using namespace engine::ui;

// Writes every pointer event it receives into a shared log, as "name.Event".
class PointerLog final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    // The log is kept by reference so that several components can write to one list in order of
    // arrival; it must still exist whenever an event comes in.
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}
    // Copies of the begin, move and end drag data in order of arrival, so back() is the latest.
    std::vector<PointerEventData> drags;
    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnBeginDrag(PointerEventData& d) override { Add("BeginDrag"), drags.push_back(d); }
    void OnDrag(PointerEventData& d) override { Add("Drag"), drags.push_back(d); }
    void OnEndDrag(PointerEventData& d) override { Add("EndDrag"), drags.push_back(d); }

private:
    void Add(const char* what) { log_.push_back(gameObject().name() + "." + what); }
    std::vector<std::string>& log_;
};

// Members are initialised in the order written, and each of input, canvas and root is taken from
// one above it, so the order must stay.
struct UiTest : ::testing::Test {
    TestWorld world;
    input::InputSystem& input = world.System<input::InputSystem>();
    Canvas* canvas = CreateCanvas(world);
    GameObject* root = &canvas->gameObject();
    std::vector<std::string> log;

    // A point given relative to the canvas centre, where elements anchor by default.
    static Vector2 Mid(float x, float y) { return {540 + x, 960 + y}; }
    Vector2 Pixels(Vector2 units) const { return canvas->CanvasToScreen(units); }
    void Down(Vector2 units, int finger = 0) { input.InjectPointerDown(Pixels(units), finger); }
    void Move(Vector2 units, int finger = 0) { input.InjectPointerMove(Pixels(units), finger); }
    void Up(int finger = 0) { input.InjectPointerUp(finger); }
    // Press and release are both injected before the one frame that follows.
    void TapAt(Vector2 units) {
        Down(units);
        Up();
        world.Frame();
    }
    // What the topmost raycast target under a canvas point is called, or "".
    std::string TopAt(Vector2 units) {
        // The raycast works in pixels, so the canvas point is converted first.
        auto hit = world.System<EventSystem>().Raycast(Pixels(units));
        return hit ? hit->object->name() : "";
    }
    // Without a parent the button goes under the canvas root. The listener keeps the clicks
    // pointer, so the counter must outlive any click on the button.
    Button* ButtonAt(const char* name, Vector2 position, Vector2 size, int* clicks,
                     GameObject* parent = nullptr) {
        Button* b = CreateButton(parent ? parent : root, name, size, position);
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

} // namespace tenfold_test
