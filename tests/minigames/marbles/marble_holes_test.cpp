#include <gtest/gtest.h>

#include "tests/minigames/marbles/marble_table.h"

namespace tenfold {
namespace {

using engine::Vector3;
using marbles_test::MarbleTable;

TEST(MarbleHole, AMarbleRollingThroughIsNotCountedOneComingToRestIsCountedOnce) {
    MarbleTable t;
    t.Floor();
    MarbleHole* passed = t.Hole({0, 0, 0});
    Marble* marble = t.MakeMarble({-2, 0.12f, 0}, true);
    marble->maxAngle = -90; // full deflection rolls it along +x
    t.Steps(1);
    marble->Shoot(-1, 0.6f);
    bool wentThrough = false;
    ASSERT_TRUE(t.StepUntil(
        [&] {
            for (auto& m : passed->marbleList) wentThrough |= m.Get() == marble && marble->isMoving;
            return !marble->isMoving;
        },
        20));
    EXPECT_TRUE(wentThrough);
    EXPECT_TRUE(passed->marbleList.empty()); // and out again
    const float restX = marble->transform().position().x;
    ASSERT_GT(restX, 0.4f) << "the marble should have rolled past the first hole";

    // Wherever it came to rest, a hole there counts it once, however long it lies.
    MarbleHole* underIt = t.Hole({restX, 0, 0});
    t.Steps(30);
    EXPECT_EQ(t.notes->Count("MarbleInHole"), 1);
    EXPECT_TRUE(marble->inHole);
    EXPECT_EQ(underIt->marbleList.size(), 1u);
}

TEST(MarbleHole, AMarbleKnockedOutIsUncountedAndOneKnockedInAfterStoppingIsCountedAtOnce) {
    MarbleTable t;
    t.Floor();
    MarbleHole* hole = t.Hole({0, 0, 0});
    Marble* lying = t.MakeMarble({0, 0.12f, 0}); // never thrown: counted where it lies
    t.Steps(5);
    ASSERT_TRUE(lying->inHole);
    EXPECT_EQ(t.notes->Count("MarbleInHole"), 1);

    lying->Body()->AddForce({4, 0, 0}, engine::physics::ForceMode::VelocityChange);
    ASSERT_TRUE(t.StepUntil([&] { return !lying->inHole; }, 2));
    EXPECT_EQ(t.notes->Count("MarbleOutHole"), 1);
    EXPECT_TRUE(hole->marbleList.empty());

    // A stopped marble is never tested again: pushed back in, it counts as soon as it enters.
    Marble* stopped = t.MakeMarble({-3, 0.12f, 0}, true);
    stopped->maxAngle = -90;
    t.Steps(1);
    stopped->Shoot(-1, 0.05f);
    ASSERT_TRUE(t.StepUntil([&] { return !stopped->isMoving; }, 5));
    ASSERT_LT(stopped->transform().position().x, -0.6f);
    stopped->Body()->AddForce({3, 0, 0}, engine::physics::ForceMode::VelocityChange);
    ASSERT_TRUE(t.StepUntil([&] { return !hole->marbleList.empty(); }, 2));
    const std::int64_t entered = t.step();
    ASSERT_TRUE(t.StepUntil([&] { return stopped->inHole || t.step() > entered + 1; }, 1));
    EXPECT_TRUE(stopped->inHole);
    EXPECT_EQ(t.notes->Count("MarbleInHole"), 2);
}

TEST(MarbleHole, HidingTheMarblesOfAHoleKeepsThemCounted) {
    MarbleTable t;
    t.Floor();
    MarbleHole* hole = t.Hole({0, 0, 0});
    Marble* a = t.MakeMarble({-0.2f, 0.12f, 0});
    Marble* b = t.MakeMarble({0.2f, 0.12f, 0});
    t.Steps(5);
    hole->DeActiveMarbleInHole();
    t.Steps(5);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_TRUE(a->inHole && b->inHole);
    EXPECT_EQ(t.notes->Count("MarbleOutHole"), 0);
}

TEST(BlackHole, TwoMarblesInsideEachGetAPushPerColliderInsideInEveryStep) {
    MarbleTable t;
    t.Pull({0, 0, 0}, 2.0f);
    Marble* a = t.MakeMarble({-1, 0, 0});
    Marble* b = t.MakeMarble({1, 0, 0});
    for (Marble* m : {a, b}) m->Body()->useGravity = false;
    t.Steps(1); // both enter
    const int steps = 10;
    t.Steps(steps);
    // A force of 1 on a mass of 1 for a 0.02 s step, twice a step.
    for (Marble* m : {a, b}) EXPECT_GE(m->Body()->velocity().Magnitude(), 2 * 0.02f * (steps - 1) - 1e-4f);
    EXPECT_GT(a->Body()->velocity().x, 0);
    EXPECT_LT(b->Body()->velocity().x, 0);
}

} // namespace
} // namespace tenfold
