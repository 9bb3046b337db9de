/*
 * Exercises a vertical scroll view by dragging a finger over it and reading where the content ends
 * up. The fixture builds a 600 unit view around 2000 units of content, and the tests then choose
 * the movement type and step the world's clock. Together they cover free, clamped and elastic
 * movement as well as coasting after release.
 */
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace tenfold_test {

namespace {

struct ScrollView : UiTest {
    // These members are built in order: the scroll component and the content both need the view to
    // exist.
    RectTransform* view = CreateImage(root, "view", {600, 600})->rectTransform();
    ScrollRect* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = CreateElement(&view->gameObject(), "content", {600, 2000});

    ScrollView() {
        scroll->content = content;
        scroll->horizontal = false;
        // The content's top edge starts at the view's top edge.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        // With anchor and pivot both on the top edge, the anchored y is the distance scrolled: 0
        // at the top and 2000 - 600 = 1400 at the end.
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
    }
    // A quick flick upwards: 150 units in two frames.
    void Flick() {
        Down(Mid(0, 0));
        world.Frame();
        Move(Mid(0, 75));
        world.Frame();
        Move(Mid(0, 150));
        world.Frame();
        Up();
        world.Frame();
    }
};

} // namespace

TEST_F(ScrollView, DraggingMovesTheContentOnlyAlongItsAxes) {
    scroll->movementType = MovementType::Unrestricted;
    scroll->inertia = false;
    Down(Mid(0, 0));
    // The finger also moves 40 sideways, which is dropped because horizontal scrolling is off.
    Move(Mid(40, 120));
    world.Frame();
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 120}));
    Up();
    world.Frames(10);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 120})) << "no inertia: it stays where it was let go";
}

TEST_F(ScrollView, ReleasedContentCoastsSlowsAndStopsOnTheEnginesClock) {
    scroll->movementType = MovementType::Unrestricted;
    Flick();
    const float letGo = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 1000.0f);
    world.Step(0.5);
    const float after = content->anchoredPosition().y;
    EXPECT_GT(after, letGo + 200) << "it coasts";
    // The wait is for a speed of exactly zero, so coasting has to end outright and not merely
    // fade.
    EXPECT_TRUE(world.StepUntil([&] { return scroll->velocity().y == 0; }, 10.0));
    const float rest = content->anchoredPosition().y;
    world.Step(1.0);
    EXPECT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollView, AClampedViewKeepsItsContentInsideAndReportsTheNormalizedPosition) {
    scroll->movementType = MovementType::Clamped;
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f) << "at the top";
    Down(Mid(0, 0));
    Move(Mid(0, 3000));
    world.Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 1400, 1e-3f) << "2000 of content in a 600 view";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
    Up();
    world.Step(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 1400, 1e-3f);

    // Normalized 1 is the top and 0 the bottom, so 0.5 leaves half of the 1400 units scrolled,
    // which is 700.
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
}

TEST_F(ScrollView, AnElasticViewSpringsBackAfterBeingPulledPastItsEnd) {
    // No movement type is set here, so the test relies on the elastic one being the default.
    Down(Mid(0, 0));
    Move(Mid(0, -300)); // pull the top edge down into the view
    world.Frame();
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300) << "resists the pull";
    Up();
    world.Step(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1.0f);
}

} // namespace tenfold_test
