/*
 * Drives coroutines and delayed calls owned by a component through simulated time and checks when
 * each one resumes. The coroutines suspend on different kinds of wait and write to a log once past
 * them, so the log tells which waits have ended and in what order. StartSequence runs a coroutine
 * up to its first wait and returns a handle; stepping the world then resumes whatever has fallen
 * due. Delayed calls differ in that they also run on inactive objects, where sequences are
 * refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/test_world.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Sequence WaitOneSecond() {
        log.push_back("start");
        co_await WaitForSeconds(1.0f);
        log.push_back("after 1s");
    }
    Sequence Inner() {
        co_await NextFrame();
        log.push_back("inner");
    }
    Sequence Outer() {
        co_await Inner();
        log.push_back("outer");
    }
    Sequence UntilFlag() {
        // The condition reads the flag through this, which holds because a sequence ends when its
        // component's object is destroyed.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    // Has no exit of its own: it keeps one timer pending at each wait until something outside ends
    // it.
    Sequence Loop() {
        for (;;) {
            co_await WaitForSeconds(0.1f);
            log.push_back("tick");
        }
    }
    Sequence Fixed() {
        co_await WaitForFixedUpdate();
        log.push_back("fixed");
    }
    Sequence EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("end");
    }
    Sequence Realtime() {
        co_await WaitForSecondsRealtime(0.5f);
        log.push_back("real");
    }
    // The tag is taken by value, so it lives in the coroutine's frame and is still valid after the
    // wait. out is only borrowed and has to outlive the sequence.
    Sequence Tagged(std::string tag, float seconds, std::vector<std::string>* out) {
        co_await WaitForSeconds(seconds);
        out->push_back(tag);
    }
};

struct Sequences : ::testing::Test {
    TestWorld world;
    // Declared after world because members are initialised in declaration order and this one needs
    // the world.
    Runner* r = world.CreateObject("runner")->AddComponent<Runner>();
};

} // namespace

TEST_F(Sequences, RunSynchronouslyToTheirFirstWaitAndResumeExactlyOnTheBoundary) {
    r->StartSequence(r->WaitOneSecond());
    // Logged before any step: StartSequence runs the body as far as its first co_await inside the
    // call.
    EXPECT_EQ(r->log, std::vector<std::string>{"start"});
    world.Step(0.99);
    EXPECT_EQ(r->log.size(), 1u);
    // Brings the total to exactly one second, and the wait ends at that moment rather than on a
    // later step.
    world.Step(0.01);
    EXPECT_EQ(r->log.back(), "after 1s");
}

TEST_F(Sequences, TimeScaleZeroHoldsGameTimeWaitsButNotRealtimeOnes) {
    r->StartSequence(r->WaitOneSecond());
    r->StartSequence(r->Realtime());
    world.clock.timeScale = 0.0f;
    // Both waits are under way when the scale drops to zero. Two real seconds are enough for the
    // 0.5 second realtime wait, while the game-time one makes no progress.
    world.Step(2.0);
    EXPECT_EQ(r->log, (std::vector<std::string>{"start", "real"}));
    world.clock.timeScale = 1.0f;
    world.Step(1.0);
    EXPECT_EQ(r->log.back(), "after 1s");
}

TEST_F(Sequences, NestedSequenceResumesItsCaller) {
    r->StartSequence(r->Outer());
    // One frame is enough for both: when Inner ends, Outer goes on in that same frame.
    world.Frame();
    EXPECT_EQ(r->log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(Sequences, ConditionIsTestedOnceAFrame) {
    r->StartSequence(r->UntilFlag());
    world.Frame();
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    world.Frame();
    EXPECT_EQ(r->log, std::vector<std::string>{"flag"});
}

TEST_F(Sequences, StopAloneStopAllDeactivationAndDestructionEndThem) {
    auto h = r->StartSequence(r->Loop());
    // One tick at 0.1, after which the loop waits again. Stopping it drops that new wait, so the
    // 0.5 seconds that follow add nothing.
    world.Step(0.1);
    EXPECT_EQ(r->log.size(), 1u);
    r->StopSequence(h);
    EXPECT_FALSE(h.IsRunning());
    world.Step(0.5);
    EXPECT_EQ(r->log.size(), 1u);

    auto h2 = r->StartSequence(r->Loop());
    r->gameObject().SetActive(false);
    // Read with no frame in between: deactivation ends the sequence inside the call.
    EXPECT_FALSE(h2.IsRunning());

    r->gameObject().SetActive(true);
    auto h3 = r->StartSequence(r->Loop());
    world.Destroy(&r->gameObject());
    // The object goes at the end of this frame, so the handle is read after it.
    world.Frame();
    EXPECT_FALSE(h3.IsRunning());
    EXPECT_EQ(world.sequences.RunningCount(), 0u);
}

TEST_F(Sequences, WaitsDueAtOneMomentResumeInTheOrderTheyBegan) {
    std::vector<std::string> order;
    auto* other = world.CreateObject("other")->AddComponent<Runner>();
    r->StartSequence(r->Tagged("a", 0.5f, &order));
    other->StartSequence(other->Tagged("b", 0.5f, &order));
    // Begun third but due first: due time decides before starting order does.
    r->StartSequence(r->Tagged("early", 0.25f, &order));
    auto c = other->StartSequence(other->Tagged("c", 0.5f, &order));
    r->StartSequence(r->Tagged("d", 0.5f, &order));
    other->StopSequence(c);
    // One step covers both moments, 0.25 and 0.5. Those due at 0.5 resume in starting order across
    // the two components, and stopping c does not disturb the order of the others.
    world.Step(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "a", "b", "d"}));
}

// A stopped sequence takes its timer with it, and its place goes to the next one started;
// a handle to the stopped one never reads as running again.
TEST_F(Sequences, StoppedSequencesLeaveNoTimersAndTheirHandlesStayStopped) {
    auto first = r->StartSequence(r->Loop());
    auto second = r->StartSequence(r->Loop());
    auto third = r->StartSequence(r->Loop());
    EXPECT_EQ(world.sequences.TimerCount(), 3u);
    r->StopSequence(first);
    r->StopSequence(second);
    EXPECT_EQ(world.sequences.TimerCount(), 1u);
    auto fourth = r->StartSequence(r->Loop());
    auto fifth = r->StartSequence(r->WaitOneSecond());
    // Two new sequences have been started since. A handle matched by its place alone could now
    // read as running.
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(third.IsRunning() && fourth.IsRunning() && fifth.IsRunning());
    EXPECT_EQ(world.sequences.RunningCount(), 3u);
    // Drops the "start" that WaitOneSecond wrote as it was started.
    r->log.clear();
    world.Step(0.1);
    // The ticks come from third and fourth. fifth waits a full second, and the two stopped loops
    // stay silent.
    EXPECT_EQ(r->log, (std::vector<std::string>{"tick", "tick"}));
    r->StopAllSequences();
    EXPECT_EQ(world.sequences.TimerCount(), 0u);
    EXPECT_EQ(world.sequences.RunningCount(), 0u);
}

TEST_F(Sequences, StartingOnAnInactiveObjectIsRefused) {
    r->gameObject().SetActive(false);
    // A refusal still returns a handle, one that reads as not running.
    EXPECT_FALSE(r->StartSequence(r->Loop()).IsRunning());
}

TEST_F(Sequences, FixedStepAndEndOfFrameWaits) {
    r->StartSequence(r->Fixed());
    r->StartSequence(r->EndOfFrame());
    world.Step(0.01); // no physics step owed yet
    EXPECT_EQ(r->log, std::vector<std::string>{"end"});
    // Two steps of 0.01 are enough for one physics step, which resumes the fixed wait. The
    // end-of-frame wait needed no physics step and ended in the first.
    world.Step(0.01);
    EXPECT_EQ(r->log.back(), "fixed");
}

TEST(DelayedCalls, OnceRepeatingCancelAndFifoAtEqualTimes) {
    TestWorld world;
    GameObject* go = world.CreateObject("caller");
    go->SetActive(false); // calls run on inactive objects
    auto* c = go->AddComponent<Runner>();
    std::vector<std::string> order;
    // The string is the key that CancelInvoke and IsInvoking look up; the lambda is what runs.
    c->Invoke("a", 1.0f, [&] { order.push_back("a"); });
    c->Invoke("b", 1.0f, [&] { order.push_back("b"); });
    c->InvokeRepeating("tick", 0.5f, 0.5f, [&] { order.push_back("tick"); });
    world.Step(0.99);
    EXPECT_EQ(order, std::vector<std::string>{"tick"});
    world.Step(0.01);
    // Three calls are due at 1.0. They run in the order they were asked for, so the second tick
    // follows a and b.
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "a", "b", "tick"}));
    c->CancelInvoke("tick");
    EXPECT_FALSE(c->IsInvoking("tick"));
    // Left alone, the repeating call would have run four more times in these two seconds.
    world.Step(2.0);
    EXPECT_EQ(order.size(), 4u);

    // Still pending when its owner is destroyed: the two seconds below pass its one-second mark
    // without running it.
    c->Invoke("late", 1.0f, [&] { order.push_back("late"); });
    world.Destroy(go);
    world.Step(2.0);
    EXPECT_EQ(order.size(), 4u);
}

namespace {
class Holder : public Component {
public:
    int steps = 0;
    // A condition that owns a handle is awaited as a named local: g++ 12 would destroy a
    // temporary holding it twice.
    Sequence UntilShared(std::shared_ptr<int> value) {
        WaitUntil ready([value] { return *value > 0; });
        co_await ready;
        ++steps;
        // steps is already 1 here, so the condition is false and the wait can end. It captures
        // only this and owns nothing, so it can be awaited as a temporary.
        co_await WaitWhile([this] { return steps < 1; });
        ++steps;
    }
};
} // namespace

TEST(SequenceConditions, OwningAHandleAreAwaitedAsNamedLocalsAndReleasedAfterwards) {
    TestWorld world;
    auto* h = world.CreateObject("holder")->AddComponent<Holder>();
    auto value = std::make_shared<int>(0);
    h->StartSequence(h->UntilShared(value));
    world.Frames(2);
    EXPECT_EQ(h->steps, 0);
    *value = 1;
    world.Frames(2);
    EXPECT_EQ(h->steps, 2);
    // Only the test's own pointer is left. The parameter and the copy inside the condition are
    // gone once the coroutine has finished; one kept too long would raise the count.
    EXPECT_EQ(value.use_count(), 1);
}
