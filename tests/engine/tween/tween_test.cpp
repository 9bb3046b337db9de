/*
 * Exercises the core tween system on plain floats: timing, delays, loops, pausing, killing, time
 * scale and the lifetime of targets. Most tests use the fixture's TweenValue, which animates the
 * holder's value and counts completions in a shared counter. A test therefore reads two results
 * after stepping the world: where the value stands and how often a completion fired. Tests that
 * need a separate world or no target call To directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "engine/tween/tween_system.h"

using namespace engine;
using namespace engine::tween;

namespace {

// A minimal tween target: its value is what the tweens write, and setterCalls shows that the
// setter really ran.
class Holder : public Component {
public:
    float value = 0;
    int setterCalls = 0;
};

struct Tweening : ::testing::Test {
    TestWorld world;
    Holder* h = world.CreateObject("holder")->AddComponent<Holder>();
    int completions = 0;

    // Starts a tween from the holder's current value to the given end. The holder pointer is
    // copied into the getter and setter, so they do not go through the fixture. The completion
    // counter is attached here, and callers chain further settings on the returned handle.
    Tween TweenValue(float end, float seconds) {
        Holder* holder = h;
        return tween::To<float>(
                   world, holder, [holder] { return holder->value; },
                   [holder](float v) {
                       holder->value = v;
                       ++holder->setterCalls;
                   },
                   end, seconds)
            .OnComplete([this] { ++completions; });
    }
};

} // namespace

TEST_F(Tweening, AZeroLengthTweenCompletesOnTheNextUpdateNotInsideTheCall) {
    Tween t = TweenValue(5.0f, 0.0f);
    // OnComplete is attached after To has returned, so a tween that finished inside the call would
    // miss its handler.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->value, 0.0f);
    EXPECT_TRUE(t.IsActive());
    world.Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->value, 5.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, ReachTheEndExactlyAtTheirLengthWithTheDefaultEase) {
    TweenValue(10.0f, 1.0f);
    world.Step(0.5);
    EXPECT_NEAR(h->value, 7.5f, 1e-4f); // OutQuad at half time
    world.Step(0.49);
    // At 0.99 s the tween is still running; the last 0.01 s brings it to its end.
    EXPECT_EQ(completions, 0);
    world.Step(0.01);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->value, 10.0f);
}

TEST_F(Tweening, ADelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    TweenValue(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    world.Step(0.25);
    h->value = 4.0f; // moved by someone else during the delay
    world.Step(0.25);
    // The two quarter seconds use up exactly the delay, so the tween has not moved the value yet.
    EXPECT_EQ(h->value, 4.0f);
    world.Step(0.5);
    // Half way from 4 to 10 is 7. A start value read at creation would have been 0 and given 5.
    EXPECT_NEAR(h->value, 7.0f, 1e-4f);
    world.Step(0.5);
    EXPECT_EQ(h->value, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, KillingFiresNoCompletionUnlessAskedTo) {
    Tween a = TweenValue(1.0f, 1.0f);
    TweenValue(1.0f, 0.0f);
    world.Step(0.1);
    EXPECT_EQ(completions, 1); // b
    TweenValue(1.0f, 1.0f);
    // The two still alive are the first tween and the one just made, since the zero-length one has
    // completed.
    EXPECT_EQ(Tweens(world).KillAll(), 2);
    world.Step(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(a.IsActive());

    TweenValue(3.0f, 1.0f);
    world.Step(0.1);
    // Killing with complete set jumps to the end value and fires the completion, so the count goes
    // from 1 to 2.
    EXPECT_EQ(Tweens(world).KillTarget(h, /*complete=*/true), 1);
    EXPECT_EQ(h->value, 3.0f);
    EXPECT_EQ(completions, 2);

    Tween c = TweenValue(9.0f, 1.0f);
    // A kill through the handle leaves the value where it was and fires nothing.
    c.Kill();
    world.Step(2.0);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(h->value, 3.0f);
}

TEST_F(Tweening, ATweenDiesQuietlyWithItsDestroyedTarget) {
    TweenValue(10.0f, 1.0f);
    // Passing the holder as owner makes the delayed call die with it; it would otherwise fire at
    // 0.5 s, after the destruction.
    Tweens(world).DelayedCall(
        0.5f, [this] { ++completions; }, h);
    world.Step(0.2);
    // Copied before the destruction, because the holder must not be read afterwards.
    int calls = h->setterCalls;
    world.Destroy(&h->gameObject());
    world.Frame(); // destruction lands at the end of this frame
    world.Step(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens(world).ActiveCount(), 0u);
    EXPECT_GE(calls, 1);
}

TEST_F(Tweening, RunOnInactiveTargets) {
    h->gameObject().SetActive(false);
    TweenValue(2.0f, 0.5f);
    world.Step(0.5);
    EXPECT_EQ(h->value, 2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, LoopsRestartOrComeBack) {
    // In the yoyo cases every second leg runs backwards. With two loops, 1.5 s is half way back,
    // so 5, and 2.0 s is home at 0. In the endless case 4.25 s is a quarter into the fifth leg,
    // which runs forwards, so 2.5. A restart at 1.5 s is half way through its second pass.
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
        bool complete;
    } cases[] = {
        {LoopType::Yoyo, 2, 1.5, 5.0f, false},    {LoopType::Yoyo, 2, 2.0, 0.0f, true},
        {LoopType::Yoyo, -1, 3.0, 10.0f, false},  {LoopType::Yoyo, -1, 4.25, 2.5f, false},
        {LoopType::Restart, 3, 1.5, 5.0f, false}, {LoopType::Restart, 3, 3.0, 10.0f, true},
    };
    for (auto& c : cases) {
        // A fresh world per case makes the time in the table count from the tween's creation.
        TestWorld w;
        float value = 0;
        int done = 0;
        tween::To<float>(
            w, nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++done; });
        w.Step(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3f) << "loops " << c.loops << " at " << c.at;
        EXPECT_EQ(done, c.complete ? 1 : 0) << "loops " << c.loops << " at " << c.at;
    }
}

TEST_F(Tweening, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float scaledValue = 0;
    tween::To<float>(
        world, nullptr, [&] { return scaledValue; }, [&](float v) { scaledValue = v; }, 1.0f, 1.0f);
    TweenValue(1.0f, 1.0f).SetUpdate(true);
    world.clock.timeScale = 0.0f;
    world.Step(1.0);
    EXPECT_EQ(h->value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scaledValue, 0.0f);
    world.clock.timeScale = 2.0f;
    // Half a second at time scale 2 is one scaled second, the tween's whole length. It made no
    // progress during the second spent at scale 0.
    world.Step(0.5);
    EXPECT_EQ(scaledValue, 1.0f);
}

TEST_F(Tweening, ChainedZeroLengthLegsAdvanceOneLinkAFrame) {
    // A leg that starts the next leg when it completes: zero-length legs must not spin.
    int legs = 0;
    // The function captures itself by reference, so it has to outlive the frames below. The limit
    // of 100 bounds the chain if links were ever run within one frame.
    std::function<void()> leg = [&] {
        ++legs;
        if (legs < 100) Tweens(world).DelayedCall(0.0f, leg);
    };
    Tweens(world).DelayedCall(0.0f, leg);
    world.Frames(3);
    EXPECT_EQ(legs, 3);
}

TEST_F(Tweening, RelativeEndsAreOffsetsFromTheStart) {
    h->value = 2.0f;
    // The end is the start plus the offset, 2 + 3 = 5.
    TweenValue(3.0f, 1.0f).SetRelative();
    world.Step(1.0);
    EXPECT_EQ(h->value, 5.0f);
}

TEST_F(Tweening, PausedTweensHoldAndOnUpdateRunsEachMovingFrame) {
    int updates = 0;
    Tween t = TweenValue(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    world.Frames(3);
    EXPECT_EQ(updates, 3);
    t.Pause();
    float held = h->value;
    world.Frames(10);
    EXPECT_EQ(h->value, held);
    EXPECT_EQ(updates, 3);
    t.Play();
    // Three frames were already played before the pause, so one more second is more than enough to
    // finish.
    world.Step(1.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, BadLengthsWarnAndCountAsZero) {
    Log::ClearRecent();
    TweenValue(4.0f, -1.0f);
    EXPECT_TRUE(Log::RecentContains("tween length must be 0 or more seconds"));
    // Counted as zero length, the tween ends on the next update like any other zero-length one.
    world.Frame();
    EXPECT_EQ(h->value, 4.0f);
}
