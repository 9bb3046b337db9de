/*
 * Checks the gauge that decides which way the rope goes. Taps raise the bar, letting go makes it
 * sink a fixed amount each step, and the marker rides 20 below its top. While the marker is inside
 * the wandering zone the bar turns green and the rope moves to the player. The handlers are called
 * directly, so a press lasts until OnUIMouseUp is called.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "tests/minigames/tug_of_war/tug_fixture.h"

namespace tenfold {
namespace {

using tug_test::TugWorld;

TEST(PullGameUI, UntouchedTheBarStaysAtTheFloorWithTheMarkerBelowIt) {
    TugWorld w;
    w.PlayToPull();
    w.world.Step(1.0);
    EXPECT_EQ(w.gauge->height(), 0);
    EXPECT_FLOAT_EQ(w.gauge->vang->anchoredPosition().y, -20);
    EXPECT_FALSE(w.gauge->xanh->gameObject().activeSelf());
    EXPECT_TRUE(w.gauge->red->gameObject().activeSelf());
}

TEST(PullGameUI, ATapRaisesTheBarByNinetyAndNeverPastEightHundred) {
    TugWorld w;
    w.PlayToPull();
    w.gauge->OnUIMouseDown();
    EXPECT_FLOAT_EQ(w.gauge->height(), 90);
    EXPECT_FLOAT_EQ(w.gauge->vang->anchoredPosition().y, 70);
    EXPECT_FLOAT_EQ(w.gauge->red->GetComponent<engine::ui::RectTransform>()->sizeDelta().y, 90);
    // With the first tap this makes 13, or 1170 units without the cap.
    for (int i = 0; i < 12; ++i) w.gauge->OnUIMouseDown();
    EXPECT_FLOAT_EQ(w.gauge->height(), 800);
}

TEST(PullGameUI, HoldingKeepsTheBarUpButOnlyNewTapsAddHeight) {
    TugWorld w;
    w.PlayToPull();
    w.gauge->OnUIMouseDown(); // held from now on
    w.world.Step(1.0);
    EXPECT_FLOAT_EQ(w.gauge->height(), 90);
    w.gauge->OnUIMouseUp();
    w.world.Step(0.1); // five steps of six units
    EXPECT_NEAR(w.gauge->height(), 60, 1e-3);
}

TEST(PullGameUI, ABarCloserToTheFloorThanOneStepOfSinkingStaysWhereItIs) {
    TugWorld w;
    w.PlayToPull();
    for (int i = 0; i < 9; ++i) w.gauge->OnUIMouseDown(); // 810, capped at 800
    w.gauge->OnUIMouseUp();
    // 800 is 133 * 6 + 2, and 133 steps of 0.02 s take 2.66 s, so three seconds are enough to
    // reach the rest.
    w.world.Step(3.0); // 800 sinks six a step to 2, and 2 stays
    EXPECT_NEAR(w.gauge->height(), 2, 1e-3);
}

TEST(PullGameUI, TheMarkerInTheZoneTurnsTheBarGreenAndPullsTheRopeToThePlayer) {
    TugWorld w;
    w.PlayToPull();
    auto* zone = w.gauge->mayChay.Get();
    zone->SetAnchoredPosition({0, 250});
    w.world.System<engine::tween::TweenSystem>().KillTarget(&zone->gameObject()); // the zone holds still
    for (int i = 0; i < 3; ++i) w.gauge->OnUIMouseDown();                         // the marker at 250
    // Released, the bar sinks 18 in the next three steps, which takes the marker from 250 to 232,
    // still inside the zone.
    w.gauge->OnUIMouseUp();
    w.world.Step(0.02 * 3);
    EXPECT_TRUE(w.gauge->MarkerInZone());
    EXPECT_TRUE(w.gauge->xanh->gameObject().activeSelf());
    EXPECT_FALSE(w.gauge->red->gameObject().activeSelf());
    EXPECT_LT(w.control->time, 0.05f); // reset every step inside, grown by the frame since
    const float before = w.RopeZ();
    w.world.Step(0.2);
    // Greater z is toward the player, the reverse of the opponents' pull.
    EXPECT_GT(w.RopeZ(), before);
}

TEST(PullGameUI, TheZoneWandersBetweenOneAndSevenHundredRestingBetweenMoves) {
    TugWorld w;
    w.PlayToPull();
    // Twenty looks half a second apart follow the zone for ten seconds, through both its moves and
    // its rests.
    for (int i = 0; i < 20; ++i) {
        w.world.Step(0.5);
        const float y = w.gauge->mayChay->anchoredPosition().y;
        EXPECT_GE(y, 100 - 1e-3);
        EXPECT_LT(y, 700);
        EXPECT_GE(w.gauge->waitingTime, 0.5f);
        EXPECT_LE(w.gauge->waitingTime, 1.5f);
    }
}

} // namespace
} // namespace tenfold
