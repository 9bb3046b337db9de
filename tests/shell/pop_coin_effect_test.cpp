/*
 * Plays the coin burst on a small canvas and steps the clock through it. Six coins fan out from a
 * start point, fly to the target and are switched off, and the caller's action runs once at the
 * end. The tests pin that end between 1.45 and 1.55 seconds, and also cover reused coins,
 * overlapping bursts, a burst without coins and a start point given in screen pixels.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "shell/pop_coin_effect.h"

namespace tenfold {
namespace {

namespace ui = engine::ui;

struct CoinBurst : ::testing::Test {
    engine::TestWorld world;
    PopCoinEffect* effect = nullptr;
    ui::RectTransform* start = nullptr;
    int actions = 0;

    void SetUp() override {
        ui::Canvas* canvas = ui::CreateCanvas(world);
        ui::RectTransform* layer = ui::CreatePanel(&canvas->gameObject(), "PopCoinEffect");
        effect = layer->gameObject().AddComponent<PopCoinEffect>();
        effect->target = ui::CreateElement(&canvas->gameObject(), "coinText", {200, 80}, {400, 860});
        start = ui::CreateElement(&canvas->gameObject(), "day3", {200, 200}, {-300, 0});
        effect->popCoinTemplate = MakeTemplate("Coin", [](engine::GameObject& go) {
            go.AddComponent<ui::RectTransform>()->SetSizeDelta({80, 80});
            go.AddComponent<ui::Image>()->sprite = "coin";
            go.AddComponent<PopCoinItem>();
        });
        world.Frame();
    }
    // The closure adds to the fixture's counter, so one number sums the actions of several bursts
    // in a test.
    std::function<void()> Count() {
        return [this] { ++actions; };
    }
    int activeCoins() const {
        int n = 0;
        // A null entry counts as 0 and is not dereferenced. Finished coins stay in the list but
        // inactive, so its size does not tell whether a burst is running.
        for (auto& coin : effect->listPopCoinEffect) n += coin && coin->gameObject().activeSelf();
        return n;
    }
};

TEST_F(CoinBurst, TheActionRunsOnceWhenTheLastCoinArrives) {
    effect->PlayPopCoinEffect(*start, Count());
    EXPECT_EQ(activeCoins(), 6);
    world.Step(1.45);
    EXPECT_EQ(actions, 0);
    world.Step(0.1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(activeCoins(), 0);
    world.Step(3);
    EXPECT_EQ(actions, 1);

    // The next burst reuses the same coins.
    effect->PlayPopCoinEffect(*start, Count());
    EXPECT_EQ(effect->listPopCoinEffect.size(), 6u);
    world.Step(1.6);
    EXPECT_EQ(actions, 2);
}

TEST_F(CoinBurst, NoCoinsRunTheActionAtOnce) {
    for (int count : {0, -2}) {
        // No time is stepped here: with 0 and with -2 coins the action must run before the call
        // returns.
        effect->numberCoin = count;
        effect->PlayPopCoinEffect(*start, Count());
    }
    EXPECT_EQ(actions, 2);
}

TEST_F(CoinBurst, ABurstOverAnotherStillRunsEachActionOnce) {
    int first = 0, second = 0;
    effect->PlayPopCoinEffect(*start, [&] { ++first; });
    world.Step(0.7);
    effect->PlayPopCoinEffect(*start, [&] { ++second; });
    EXPECT_EQ(first, 1); // the earlier burst is finished as the coins are taken over
    // The second burst has its full length from its own start: 1.45 seconds after it is still too
    // early, 1.55 is not.
    world.Step(1.45);
    EXPECT_EQ(second, 0);
    world.Step(0.1);
    EXPECT_EQ(second, 1);
    world.Step(2);
    EXPECT_EQ(first, 1);
}

TEST_F(CoinBurst, CoinsFanOutAndLandOnTheTarget) {
    effect->PlayPopCoinEffect(*start, Count());
    world.Step(0.5);
    // Coin 0 goes straight up, at 150 units.
    auto* coin0 = effect->listPopCoinEffect[0]->GetComponent<ui::RectTransform>();
    EXPECT_NEAR(coin0->CanvasCenter().x, start->CanvasCenter().x, 1);
    EXPECT_NEAR(coin0->CanvasCenter().y, start->CanvasCenter().y + 150, 1);
    // This brings the coins to 0.5 + 0.99 = 1.49 seconds, close enough to the end of the flight
    // for a tolerance of 2 units.
    world.Step(0.99);
    for (auto& coin : effect->listPopCoinEffect) {
        auto c = coin->GetComponent<ui::RectTransform>()->CanvasCenter();
        EXPECT_NEAR(c.x, effect->target->CanvasCenter().x, 2);
        EXPECT_NEAR(c.y, effect->target->CanvasCenter().y, 2);
    }
}

TEST_F(CoinBurst, AScreenPointIsTakenInPixels) {
    world.System<engine::input::InputSystem>().SetScreenSize({540, 960}); // half the canvas
    world.Frame();
    // On a screen half the size of the canvas, pixel (135, 480) is canvas point (270, 960). Coin 0
    // moves straight up, so a frame later its x is unchanged and its y is above 960.
    effect->PlayPopCoinEffect(engine::Vector2{135, 480}, Count());
    world.Frame();
    auto* coin0 = effect->listPopCoinEffect[0]->GetComponent<ui::RectTransform>();
    EXPECT_NEAR(coin0->CanvasCenter().x, 270, 2);
    EXPECT_GT(coin0->CanvasCenter().y, 960);
}

} // namespace
} // namespace tenfold
