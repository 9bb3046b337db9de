/*
 * Plays a timeline in a test world and checks when its signals call handlers on the receiver
 * object and when its stopped listeners are told. The fixture sets up a 2 s timeline with signals
 * at 0 and 1.5 s; Manager logs the calls and `stops` collects the stop events. The tests then end,
 * stop, pause or loop the timeline and compare the two records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/timeline.h"
#include "engine/scene/test_world.h"

using namespace engine;
using namespace engine::anim;

namespace {

class Manager : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> log;
    Manager() {
        RegisterAnimationEvent("onTimelineDoneInGame", [this] { log.push_back("done"); });
        RegisterAnimationEventBool("Win",
                                   [this](bool doubled) { log.push_back(doubled ? "win x2" : "win"); });
    }
};

struct Timelines : ::testing::Test {
    TestWorld world;
    Manager* manager = world.CreateObject("PaperGameManager")->AddComponent<Manager>();
    Timeline* timeline = world.CreateObject("winTimeLine")->AddComponent<Timeline>();
    std::vector<std::string> stops;

    void SetUp() override {
        timeline->duration = 2.0f;
        timeline->receiver = &manager->gameObject();
        timeline->AddSignal(0.0f, "onTimelineDoneInGame").AddSignal(1.5f, "Win", EventArgument::Bool(true));
        timeline->AddStoppedListener([this](Timeline& t) { stops.push_back(t.gameObject().name()); });
    }
};

} // namespace

TEST_F(Timelines, SignalsCallTheirMethodsAtTheirTimesThenTheTimelineStops) {
    timeline->Play();
    // Play() itself calls nothing; even the signal at time 0 waits for the first frame.
    EXPECT_TRUE(manager->log.empty());
    world.Frame();
    EXPECT_EQ(manager->log, std::vector<std::string>{"done"});
    // The first frame already counted, so this lands on 1.49 s. The steps that follow reach 1.5,
    // 1.99 and 2.0 s, one just short of the end and one exactly on it.
    world.Step(1.49 - world.clock.FrameSeconds());
    EXPECT_EQ(manager->log.size(), 1u);
    world.Step(0.01);
    EXPECT_EQ(manager->log.back(), "win x2");
    world.Step(0.49);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(stops.empty());
    world.Step(0.01);
    EXPECT_FALSE(timeline->isPlaying());
    // A finished timeline goes back to its start.
    EXPECT_EQ(timeline->time(), 0.0);
    EXPECT_EQ(stops, std::vector<std::string>{"winTimeLine"});
}

TEST_F(Timelines, StopRaisesTheStoppedEventOnceAndSkipsTheRemainingSignals) {
    timeline->Play();
    world.Step(1.0);
    timeline->Stop();
    // The timeline is already stopped here, so this call must not raise the event again.
    timeline->Stop();
    world.Step(2.0);
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_EQ(manager->log, std::vector<std::string>{"done"});
}

TEST_F(Timelines, PauseHoldsAndPlayResumes) {
    timeline->Play();
    world.Step(1.0);
    timeline->Pause();
    world.Step(5.0);
    EXPECT_NEAR(timeline->time(), 1.0, 1e-9);
    timeline->Play();
    // Resumes from 1.0 s and reaches 2.0 s, passing the signal at 1.5 s and stopping at the end. A
    // restart from 0 would reach neither.
    world.Step(1.0);
    EXPECT_EQ(manager->log.back(), "win x2");
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(Timelines, LoopingTimelinesCallTheirSignalsEveryPass) {
    timeline->wrapMode = WrapMode::Loop;
    timeline->Play();
    world.Step(4.5);
    // 4.5 s is two passes of 2 s and half a second more: "done" comes at 0, 2 and 4 s, "win x2" at
    // 1.5 and 3.5 s. Wrapping round is not a stop, so no listener is told.
    EXPECT_EQ(manager->log, (std::vector<std::string>{"done", "win x2", "done", "win x2", "done"}));
    EXPECT_TRUE(stops.empty());
}

TEST_F(Timelines, AListenerWhoseOwnerIsGoneIsDroppedAndMissingHandlersWarn) {
    int calls = 0;
    GameObject* owner = world.CreateObject("listener");
    // The second argument ties the listener to its owner. Once the owner is destroyed the callback
    // is skipped, while the fixture's listener, added without an owner, is still called.
    timeline->AddStoppedListener([&](Timeline&) { ++calls; }, owner);
    timeline->AddSignal(0.5f, "Lose");
    world.Destroy(owner);
    Log::ClearRecent();
    timeline->Play();
    world.Step(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_TRUE(Log::RecentContains("no handler for the signal \"Lose\""));
}
