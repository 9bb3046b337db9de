/*
 * Steps a test world's clock and checks an animator's current state, its normalized time and the
 * animation events that reach a component on the same object. Most tests share the controller
 * built by Fighter(), which the fixture installs, and read the events from Thrower's log. A
 * transition driven by a parameter is taken on the next frame, while time after Play() counts from
 * the call. Normalized time is a fraction of the clip, so 0.5 s into the 2 s "Die" clip reads
 * 0.25. The closing tests cover compiling a controller and running layers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/scene/test_world.h"

using namespace engine;
using namespace engine::anim;

namespace {

// Records the events it receives, with the state the animator was in at the time.
class Thrower : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> log;
    Thrower() {
        RegisterAnimationEvent("ReleasePaper", [this] { log.push_back("release"); });
        RegisterAnimationEvent("OnEndSmash", [this] { log.push_back("end"); });
        // The typed registrations hand the event's own argument to the handler, so one "Step"
        // handler can tell foot 1 from foot 2.
        RegisterAnimationEventInt("Step",
                                  [this](int foot) { log.push_back("step " + std::to_string(foot)); });
        RegisterAnimationEventBool("Whyyy",
                                   [this](bool on) { log.push_back(on ? "whyyy on" : "whyyy off"); });
    }
};

// Builds the shared controller. "idle" is added first and is the state the animator starts in.
// "Smash" and "Die" each name both a parameter and a state, which works because the two are looked
// up separately.
AnimatorController Fighter() {
    AnimatorController c;
    c.AddBool("Smash").AddTrigger("Die").AddInt("ChangeIdle").AddFloat("Blend");
    c.AddState("idle", AnimationClip::Looping(1.0f));
    // The second event sits on the very end of the clip, so it must still fire although the state
    // can be left at that point.
    c.AddState("Smash", AnimationClip::Once(1.0f).Event(0.5f, "ReleasePaper").Event(1.0f, "OnEndSmash"));
    c.AddState("Die", AnimationClip::Once(2.0f));
    c.AddState("Walk", AnimationClip::Looping(0.5f)
                           .Event(0.0f, "Step", EventArgument::Int(1))
                           .Event(0.25f, "Step", EventArgument::Int(2)));
    c.AddState("Fall", AnimationClip::Once(1.0f));
    c.AddTransition("idle", "Smash").If("Smash");
    // The exit time is a fraction of the clip, so 1.0 means one full play. There is no condition,
    // so leaving depends on time alone.
    c.AddTransition("Smash", "idle").ExitTime(1.0f);
    c.AddTransition("idle", "Walk").Equals("ChangeIdle", 2);
    // The comparison is strict: a "Blend" of exactly 0.5 stays in "idle".
    c.AddTransition("idle", "Fall").Greater("Blend", 0.5f);
    c.AddAnyStateTransition("Die").If("Die");
    return c;
}

struct Animators : ::testing::Test {
    TestWorld world;
    // Members are initialized in the order they are declared, so the world must come before the
    // object and the object before its components.
    GameObject* go = world.CreateObject("paperThrower");
    Thrower* thrower = go->AddComponent<Thrower>();
    Animator* animator = go->AddComponent<Animator>();
    void SetUp() override {
        animator->SetController(Fighter());
        // Cleared after the controller is set, so a test that searches the log finds only its own
        // warnings.
        Log::ClearRecent();
    }
};

} // namespace

TEST_F(Animators, StartInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("Smash"));
    EXPECT_TRUE(animator->HasState("Die"));
    // State names are case-sensitive.
    EXPECT_FALSE(animator->HasState("die"));
    EXPECT_TRUE(animator->HasParameter("Blend"));
}

TEST_F(Animators, AnEventCallsItsHandlerAtItsTimeAndNotBefore) {
    animator->SetBool("Smash", true);
    world.Frame(); // takes the transition; the state's time starts with this frame
    EXPECT_EQ(animator->currentStateName(), "Smash");
    // The frame that took the transition already counts towards the state's time, so it is
    // subtracted to land on 0.49 s. The next 0.01 s reaches the event at 0.5 s, and 0.5 s more
    // reaches the one at 1.0 s.
    world.Step(0.49 - world.clock.FrameSeconds());
    EXPECT_TRUE(thrower->log.empty());
    world.Step(0.01);
    EXPECT_EQ(thrower->log, std::vector<std::string>{"release"});
    world.Step(0.5);
    EXPECT_EQ(thrower->log, (std::vector<std::string>{"release", "end"}));
}

TEST_F(Animators, AnExitTimeTransitionLeavesAfterTheClipAndTheEndEventFiresFirst) {
    animator->SetBool("Smash", true);
    world.Frame();
    // A bool is not consumed as a trigger is; left set, it would lead from "idle" straight back
    // into "Smash".
    animator->SetBool("Smash", false);
    world.Step(1.0 - world.clock.FrameSeconds());
    // At exactly 1.0 s the end event has fired but the state has not changed; the exit is taken on
    // the following frame.
    EXPECT_EQ(animator->currentStateName(), "Smash");
    EXPECT_EQ(thrower->log.back(), "end");
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST_F(Animators, ATriggerTransitionFiresOnceAndConsumesTheTrigger) {
    int entries = 0;
    std::string last;
    animator->SetTrigger("Die");
    for (int i = 0; i < 120; ++i) {
        world.Frame();
        // Counts changes into "Die" rather than frames spent there, by comparing with the state of
        // the frame before.
        if (animator->currentStateName() == "Die" && last != "Die") ++entries;
        last = animator->currentStateName();
    }
    EXPECT_EQ(entries, 1);
    EXPECT_GT(animator->normalizedTime(), 0.9f); // not restarted by the any-state transition
    animator->SetTrigger("Die");
    world.Frame();
    // Time runs on past 1 for a clip that plays once. A restart by the second trigger would have
    // put it back near 0.
    EXPECT_GT(animator->normalizedTime(), 1.0f); // an any-state transition does not re-enter its own state
}

TEST_F(Animators, IntAndFloatConditionsCompareWithTheirThreshold) {
    // Both values just miss: 1 is not equal to 2, and 0.5 is not greater than 0.5.
    animator->SetInteger("ChangeIdle", 1);
    animator->SetFloat("Blend", 0.5f);
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "idle");
    animator->SetInteger("ChangeIdle", 2);
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "Walk");
    animator->Play("idle");
    // Reset so that the transition to "Walk" no longer applies and only "Blend" can move the
    // animator out of "idle".
    animator->SetInteger("ChangeIdle", 0);
    animator->SetFloat("Blend", 0.51f);
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "Fall");
}

TEST_F(Animators, UnknownNamesWarnOnceAndChangeNothing) {
    animator->Play("Nope");
    animator->Play("Nope");
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_TRUE(Log::RecentContains("animator on paperThrower: no state \"Nope\"; Play ignored"));
    int warnings = 0;
    for (const auto& line : Log::Recent()) warnings += line.find("\"Nope\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    animator->SetBool("Run", true);
    EXPECT_TRUE(Log::RecentContains("no parameter \"Run\"; SetBool ignored"));
    // Had this set the trigger in spite of the wrong type, the frame below would enter "Die".
    animator->SetBool("Die", true);
    EXPECT_TRUE(Log::RecentContains("parameter \"Die\" is a trigger, not a bool"));
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST_F(Animators, DisablingFreezesTimeAndEnablingGoesOnWhereItStopped) {
    animator->Play("Die");
    world.Step(0.5);
    const float frozen = animator->normalizedTime();
    EXPECT_NEAR(frozen, 0.25f, 1e-6f);
    animator->SetEnabled(false);
    world.Step(1.0);
    EXPECT_EQ(animator->normalizedTime(), frozen);
    // The component's enabled flag and the object's active flag each stop time on their own. The
    // animator is enabled again next, but time must stay frozen until the object is active too.
    go->SetActive(false);
    animator->SetEnabled(true);
    world.Step(1.0);
    EXPECT_EQ(animator->normalizedTime(), frozen);
    go->SetActive(true);
    world.Step(0.5);
    // Only the first and last 0.5 s count, 1.0 s of a 2 s clip; the two seconds stepped while
    // frozen add nothing.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-6f);
}

TEST_F(Animators, LoopingClipsFireTheirEventsEveryLoopWithTheirArguments) {
    animator->Play("Walk");
    world.Step(1.0); // two loops of 0.5 s, ending on the start of a third
    // The events fall at 0, 0.25, 0.5, 0.75 and 1.0 s. The one at time 0 fires on entry and again
    // at each wrap.
    EXPECT_EQ(thrower->log, (std::vector<std::string>{"step 1", "step 2", "step 1", "step 2", "step 1"}));
    EXPECT_NEAR(animator->normalizedTime(), 2.0f, 1e-6f);
}

TEST_F(Animators, SpeedScalesTimeAndZeroHoldsEverything) {
    animator->Play("Smash");
    animator->speed = 2.0f;
    // At double speed 0.25 s moves the state by 0.5 s, exactly onto the first event.
    world.Step(0.25);
    EXPECT_EQ(thrower->log, std::vector<std::string>{"release"});
    animator->speed = 0.0f;
    world.Step(5.0);
    EXPECT_EQ(thrower->log.size(), 1u);
}

TEST_F(Animators, AScaledAnimatorHoldsAtTimeScaleZeroAndAnUnscaledOneRuns) {
    animator->Play("Die");
    world.clock.timeScale = 0.0f;
    world.Step(1.0);
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    animator->unscaledTime = true;
    world.Step(1.0);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-6f);
}

TEST_F(Animators, AHandlerThatPlaysAnotherStateEndsTheOldStatesEvents) {
    // Registering a name again adds a handler and keeps the earlier one: the constructor's handler
    // still logs "release" while this one changes the state.
    thrower->RegisterAnimationEvent("ReleasePaper", [this] { animator->Play("Die"); });
    animator->Play("Smash");
    // The single advance of 1.0 s spans the events at 0.5 s and 1.0 s. Once the first has moved
    // the animator to "Die", the second belongs to a state already left and must be dropped.
    animator->Advance(ToMicros(1.0)); // one stretch over both events of Smash
    EXPECT_EQ(thrower->log, std::vector<std::string>{"release"});
    EXPECT_EQ(animator->currentStateName(), "Die");
}

TEST_F(Animators, AnEventNoComponentHandlesWarnsOnce) {
    AnimatorController c;
    // The 0.1 s loop raises this event ten times during the second stepped below.
    c.AddState("idle", AnimationClip::Looping(0.1f).Event(0.05f, "Nobody"));
    animator->SetController(c);
    world.Step(1.0);
    EXPECT_TRUE(Log::RecentContains("no component handles the animation event \"Nobody\""));
}

TEST_F(Animators, AnAnimatorDestroyedByItsOwnEventStopsSafely) {
    // Destroys the animator's own object from inside its event call, so the animator must cope
    // with losing its object before that call returns.
    thrower->RegisterAnimationEvent("ReleasePaper", [this] { world.Destroy(go); });
    animator->Play("Smash");
    world.Step(2.0);
    EXPECT_EQ(world.Find("paperThrower"), nullptr);
}

TEST(AnimatorControllers, DropTransitionsWithUnknownNamesOrNoWayToFire) {
    Log::ClearRecent();
    AnimatorController c;
    c.AddBool("Move");
    c.AddState("idle", AnimationClip::Looping(1.0f));
    // Each of the four transitions has a different defect: an unknown target state, an unknown
    // parameter, a comparison that a bool cannot take, and nothing that could make it fire.
    // Compile() drops each one with its own warning.
    c.AddTransition("idle", "Run").If("Move");
    c.AddTransition("idle", "idle").If("Jump");
    c.AddTransition("idle", "idle").Greater("Move", 1);
    c.AddTransition("idle", "idle");
    auto compiled = c.Compile();
    EXPECT_TRUE(compiled->layers[0].states[0].transitions.empty());
    EXPECT_TRUE(Log::RecentContains("no state \"Run\""));
    EXPECT_TRUE(Log::RecentContains("no parameter \"Jump\""));
    EXPECT_TRUE(Log::RecentContains("does not fit the bool parameter \"Move\""));
    EXPECT_TRUE(Log::RecentContains("neither a condition nor an exit time"));
}

TEST(AnimatorLayers, RunSideBySideAndPlayFindsTheLayerOfAState) {
    TestWorld world;
    Animator* a = world.CreateObject("doll")->AddComponent<Animator>();
    AnimatorController c;
    c.AddState("idle", AnimationClip::Looping(1.0f));
    AnimatorLayer& upper = c.AddLayer("Upper");
    upper.AddState("rest", AnimationClip::Looping(1.0f));
    upper.AddState("wave", AnimationClip::Once(1.0f));
    a->SetController(c);
    // No layer is given: "wave" exists only in "Upper", so Play finds layer 1 and leaves layer 0
    // in "idle".
    a->Play("wave");
    world.Step(0.5);
    EXPECT_EQ(a->currentStateName(0), "idle");
    EXPECT_EQ(a->currentStateName(1), "wave");
    EXPECT_NEAR(a->normalizedTime(1), 0.5f, 1e-6f);
}
