/*
 * Builds sequences out of transform tweens, intervals and callbacks, steps the world, and checks
 * positions along with the order in which callbacks fire. The fixture's coin is the object being
 * moved and its log collects callback names. Child tweens are handed over right after creation,
 * since a sequence refuses one that has already run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/test_world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_sequence.h"
#include "engine/tween/tween_system.h"

using namespace engine;
using namespace engine::tween;

namespace {
struct TweenSequences : ::testing::Test {
    TestWorld world;
    Transform& coin = world.CreateObject("coin")->transform();
    std::vector<std::string> log;
};
} // namespace

TEST_F(TweenSequences, PlayAppendedTweensInTurnAndJoinedOnesTogether) {
    auto s = Tweens(world).Sequence();
    s.Append(MoveX(coin, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("first"); }))
        .Join(MoveY(coin, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(MoveX(coin, 3.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("callback"); });
    s.OnComplete([&] { log.push_back("done"); });
    world.Step(0.25);
    // Half way through the first 0.5 s leg, x is half of 1 and the joined y is half of 2.
    EXPECT_NEAR(coin.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(coin.position().y, 1.0f, 1e-4f);
    world.Step(0.75);
    // At 1.0 s the second leg is 0.5 s into its 1 s, so x is half way from 1 to 3.
    EXPECT_NEAR(coin.position().x, 2.0f, 1e-4f); // the second leg started from where the first ended
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    world.Step(0.5);
    EXPECT_EQ(coin.position().x, 3.0f);
    // The appended callback is the last item of the sequence, so it runs before the sequence's own
    // completion.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "callback", "done"}));
}

TEST_F(TweenSequences, ARestartLoopReplaysFromTheStartValues) {
    auto s = Tweens(world).Sequence();
    s.Append(MoveX(coin, 1.0f, 1.0f).SetEase(Ease::Linear)).SetLoops(2);
    world.Step(1.25);
    // 1.25 s is 0.25 s into the second pass, which began again from x = 0.
    EXPECT_NEAR(coin.position().x, 0.25f, 1e-4f);
    world.Step(0.75);
    EXPECT_EQ(coin.position().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequences, RefuseTweensThatAlreadyRanOrNeverEnd) {
    Tween ran = MoveX(coin, 1.0f, 1.0f);
    // One frame is enough for the tween to count as started.
    world.Frame();
    Log::ClearRecent();
    auto s = Tweens(world).Sequence();
    s.Append(ran);
    EXPECT_TRUE(Log::RecentContains("only a fresh tween can join a sequence"));
    s.Append(MoveY(coin, 1.0f, 1.0f).SetLoops(-1));
    EXPECT_TRUE(Log::RecentContains("an endless tween cannot join a sequence"));
}

TEST_F(TweenSequences, DieWithTheirTarget) {
    int calls = 0;
    auto s = Tweens(world).Sequence();
    // An interval and a callback have no object of their own, so SetTarget ties the sequence's
    // life to the coin.
    s.AppendInterval(0.5f).AppendCallback([&] { ++calls; }).SetTarget(&coin.gameObject());
    world.Destroy(&coin.gameObject());
    world.Step(1.0);
    EXPECT_EQ(calls, 0);
}
