/*
 * Checks which graphic a point hits and which events follow from a press, a move and a release.
 * Hit tests ask TopAt for the name of the topmost object under a canvas point, with an empty name
 * for none. Pointer tests queue Down, Move and Up and then run a frame, which delivers them in
 * order. Several calls may be queued before one frame, so a whole gesture can be handled at once.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace tenfold_test {

using HitTest = UiTest;
using PointerEvents = UiTest;

TEST_F(HitTest, TheTopmostRaycastTargetWinsAndWhatCannotCatchATouchIsSkipped) {
    CreateImage(root, "back", {300, 300});
    Image* front = CreateImage(root, "front", {200, 200}); // a later sibling draws on top
    CreateImage(&front->gameObject(), "child", {50, 50}, {60, 0});
    EXPECT_EQ(TopAt(Mid(0, 0)), "front");
    EXPECT_EQ(TopAt(Mid(60, 0)), "child") << "children draw over their parent";
    // Front reaches 100 units from the centre and back reaches 150, so 120 hits back and 200 hits
    // nothing. The child spans 35 to 85, inside front.
    EXPECT_EQ(TopAt(Mid(120, 0)), "back");
    EXPECT_EQ(TopAt(Mid(200, 0)), "");

    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void(bool)> hide;
    };
    const Case cases[] = {
        {"not a raycast target", [&](bool on) { front->raycastTarget = !on; }},
        {"graphic disabled", [&](bool on) { front->SetEnabled(!on); }},
        {"object inactive", [&](bool on) { front->gameObject().SetActive(!on); }},
        {"group lets touches through", [&](bool on) { group->blocksRaycasts = !on; }},
    };
    // Each state is undone before the next case, and the second check proves that front catches
    // touches again.
    for (const Case& c : cases) {
        c.hide(true);
        EXPECT_EQ(TopAt(Mid(0, 0)), "back") << c.what;
        c.hide(false);
        EXPECT_EQ(TopAt(Mid(0, 0)), "front") << c.what;
    }
    group->blocksRaycasts = false;
    // At 60 the child lies over front, yet neither catches the touch, although the group sits on
    // front alone.
    EXPECT_EQ(TopAt(Mid(60, 0)), "back") << "a group covers its whole subtree";
}

TEST_F(HitTest, HigherCanvasesTakeTouchesBeforeLaterOnes) {
    Canvas* popup = CreateCanvas(world, "PopUpCanvas", 5);
    CreateImage(&popup->gameObject(), "popup", {200, 200});
    Canvas* late = CreateCanvas(world, "LateCanvas", 0);
    CreateImage(&late->gameObject(), "late", {200, 200});
    CreateImage(root, "base", {200, 200});
    // The popup wins by its order of 5, even though the other two images were created after it.
    EXPECT_EQ(TopAt(Mid(0, 0)), "popup");
    popup->sortOrder = -1;
    EXPECT_EQ(TopAt(Mid(0, 0)), "late") << "equal orders: the later canvas is on top";

    // A nested canvas that overrides the sorting leaves its parent's order.
    auto* nested = CreateElement(root, "nested", {200, 200})->gameObject().AddComponent<Canvas>();
    CreateImage(&nested->gameObject(), "inNested", {200, 200});
    // Without the override the nested canvas sorts with its parent, which the later canvas of
    // equal order covers.
    EXPECT_EQ(TopAt(Mid(0, 0)), "late");
    nested->overrideSorting = true;
    nested->sortOrder = 10;
    EXPECT_EQ(TopAt(Mid(0, 0)), "inNested");
    nested->SetEnabled(false);
    // Disabling the canvas takes its image out of the hit test, so the order of 10 no longer
    // counts.
    EXPECT_EQ(TopAt(Mid(0, 0)), "late");
}

TEST_F(HitTest, AnInputBlockerSwallowsEveryTouchBelowIt) {
    int clicks = 0;
    ButtonAt("play", {0, 0}, {300, 120}, &clicks);
    Image* blocker = CreateInputBlocker(root);
    TapAt(Mid(0, 0));
    EXPECT_EQ(clicks, 0);
    // The finger has been lifted, but the blocker still lies under the last pointer position.
    EXPECT_TRUE(world.System<EventSystem>().IsPointerOverUI());
    blocker->gameObject().SetActive(false);
    TapAt(Mid(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, ADisabledControlTakesTheTouchAndDoesNothingWithIt) {
    int below = 0, above = 0;
    ButtonAt("below", {0, 0}, {300, 300}, &below);
    Button* top = ButtonAt("above", {0, 0}, {200, 200}, &above);
    top->SetInteractable(false);
    TapAt(Mid(0, 0));
    // The sum covers both failures at once: a click on the disabled button and a touch falling
    // through to the one below.
    EXPECT_EQ(below + above, 0);

    top->SetInteractable(true);
    auto* group = top->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    // The button's own flag is on again here, so the group alone turns it off.
    EXPECT_FALSE(top->IsInteractable());
    TapAt(Mid(0, 0));
    EXPECT_EQ(below + above, 0);

    group->interactable = true;
    TapAt(Mid(0, 0));
    EXPECT_EQ(above, 1);
}

TEST_F(PointerEvents, AClickNeedsTheReleaseOverTheControlThatTookThePress) {
    int a = 0, b = 0;
    Button* first = ButtonAt("a", {-200, 0}, {150, 150}, &a);
    ButtonAt("b", {200, 0}, {150, 150}, &b);
    Down(Mid(-200, 0));
    world.Frame();
    EXPECT_EQ(first->state(), SelectionState::Pressed);
    Move(Mid(200, 0));
    Up();
    world.Frame();
    // Neither the button that was pressed nor the one under the release may click.
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(first->state(), SelectionState::Normal);

    Down(Mid(-200, 0));
    Move(Mid(200, 0));
    // The point −190 is back inside the first button, which spans −275 to −125. What counts is the
    // position at the release, not the path taken.
    Move(Mid(-190, 0));
    Up();
    world.Frame();
    EXPECT_EQ(a, 1) << "wandering off and back still clicks";
}

TEST_F(PointerEvents, DragEventsArriveInOrderWithPositionsAndDeltas) {
    auto* pad = CreateImage(root, "pad", {600, 600})->gameObject().AddComponent<PointerLog>(log);
    Down(Mid(0, 0));
    Move(Mid(5, 0)); // inside the drag threshold
    world.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"pad.Down"}));
    Move(Mid(30, 0));
    world.Frame();
    Move(Mid(50, 10));
    world.Frame();
    Up();
    world.Frame();
    // The click still arrives after a drag here, because the pad itself handles the press, the
    // drag and the release. It falls between Up and EndDrag.
    EXPECT_EQ(log, (std::vector<std::string>{"pad.Down", "pad.BeginDrag", "pad.Drag", "pad.Drag", "pad.Up",
                                             "pad.Click", "pad.EndDrag"}));
    // The four records are BeginDrag, two Drags and EndDrag, in that order.
    ASSERT_EQ(pad->drags.size(), 4u);
    EXPECT_EQ(pad->drags[0].position, Pixels(Mid(30, 0)));
    EXPECT_EQ(pad->drags[0].pressPosition, Pixels(Mid(0, 0)));
    // The delta runs from the last pointer position, 5, and not from the press at 0, so it is 25
    // rather than 30.
    EXPECT_EQ(pad->drags[1].delta, (Vector2{25, 0}));
    EXPECT_EQ(pad->drags[2].delta, (Vector2{20, 10}));
    EXPECT_EQ(pad->drags[3].position, Pixels(Mid(50, 10)));
}

TEST_F(PointerEvents, DraggingAScrollViewLetsGoOfTheButtonThePressStartedOn) {
    RectTransform* view = CreateImage(root, "view", {600, 600})->rectTransform();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = CreateElement(&view->gameObject(), "content", {600, 2000});
    scroll->content = content;
    scroll->horizontal = false;
    // Unrestricted movement keeps bounds from altering the distance, so the content follows the
    // pointer exactly.
    scroll->movementType = MovementType::Unrestricted;
    int clicks = 0;
    Button* item = ButtonAt("item", {0, 0}, {300, 100}, &clicks, &content->gameObject());
    Down(Mid(0, 0));
    world.Frame();
    EXPECT_TRUE(item->isPressed());
    // The content moves 100 with the pointer, so the item is still under it at the release. The
    // missing click therefore comes from the drag taking over, not from releasing elsewhere.
    Move(Mid(0, 100));
    Up();
    world.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item->isPressed());
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 100}));
}

TEST_F(PointerEvents, PointerOverUIFollowsWhatIsUnderThePointerNow) {
    auto& events = world.System<EventSystem>();
    EXPECT_FALSE(events.IsPointerOverUI()) << "no pointer yet";
    Image* button = CreateImage(root, "button", {200, 200});
    Down(Mid(0, 0));
    world.Frame();
    EXPECT_TRUE(IsPointerOverUI(world));
    button->gameObject().SetActive(false);
    // No frame runs between hiding the button and asking, so the answer must come from the current
    // state and not from one cached by the last frame.
    EXPECT_FALSE(events.IsPointerOverUI());
    button->gameObject().SetActive(true);
    // The caption spans x from 300 to 500, so the next move really puts the pointer on it.
    CreateText(root, "caption", "GO!", {200, 200}, {400, 0});
    Move(Mid(400, 0));
    world.Frame();
    EXPECT_FALSE(events.IsPointerOverUI()) << "a bare label lets the touch through to the 3D view";
    EXPECT_FALSE(events.IsPointerOverUI(4)) << "a finger never seen";
}

} // namespace tenfold_test
