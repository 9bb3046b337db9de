/*
 * Runs the UI tweens on the world's clock and checks their values halfway, at the end, and after
 * their element is destroyed.
 */
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace tenfold_test {

using UiTweens = UiTest;

TEST_F(UiTweens, FadesMovesAndSizesReachTheirEndsOnTheClock) {
    Image* coin = CreateImage(root, "coin", {50, 50});
    auto* group = coin->gameObject().AddComponent<CanvasGroup>();
    RectTransform* rect = coin->rectTransform();
    Fade(*coin, 0.25f, 1.0f).SetEase(tween::Ease::Linear);
    Fade(*group, 0, 1.0f).SetEase(tween::Ease::Linear);
    AnchorPosition(*rect, {100, 200}, 1.0f).SetEase(tween::Ease::Linear);
    SizeDelta(*rect, {10, 10}, 1.0f);
    world.Step(0.5);
    // Halfway through a linear fade from 1 to 0.25 the alpha is 1 - 0.5 * 0.75 = 0.625.
    EXPECT_NEAR(coin->color().a, 0.625f, 0.02f);
    EXPECT_NEAR(rect->anchoredPosition().y, 100, 2.0f);
    world.Step(0.5);
    // One more frame carries the tweens past their full second, so the end values can be compared
    // exactly.
    world.Frame();
    EXPECT_FLOAT_EQ(coin->color().a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{100, 200}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{10, 10}));
}

TEST_F(UiTweens, ATweenDiesWithItsElementAndAnswersToItsObject) {
    Image* bar = CreateImage(root, "bar");
    FillAmount(*bar, 0, 2.0f);
    EXPECT_TRUE(tween::Tweens(world).IsTweening(&bar->gameObject()));
    world.Destroy(&bar->gameObject());
    // The step outlasts the two second tween, so any write still to come would fall within it.
    world.Step(2.5); // no write into the destroyed image
    EXPECT_EQ(tween::Tweens(world).ActiveCount(), 0u);
}

} // namespace tenfold_test
