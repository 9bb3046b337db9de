/*
 * Sets up a scene in which one component declares the animator states, parameters, events and
 * timeline signals it needs, and checks what ValidateAnimators reports about it. The check runs
 * both ways: declared needs that the scene does not meet, and clip events that no handler
 * receives. The fixture links the character and the timeline to each other, and each test then
 * supplies, withholds or destroys parts. An empty report means that everything matched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_validation.h"
#include "engine/anim/timeline.h"
#include "engine/scene/test_world.h"

using namespace engine;
using namespace engine::anim;

namespace {

// A character that drives its own animator and waits for the release of its throw.
class Character : public Component, public AnimationEventReceiver, public AnimationUser {
public:
    // Held weakly because the timeline belongs to another object and can be destroyed before the
    // character, as the last test does.
    Weak<Timeline> closing;
    Character() {
        RegisterAnimationEvent("ReleasePaper", [] {});
    }
    std::vector<AnimatorRequirements> RequiredAnimators() const override {
        AnimatorRequirements r;
        r.onOwnObject = true;
        r.states = {"idle", "Die"};
        r.parameters = {{"Smash", ParameterType::Bool}, {"Die", ParameterType::Trigger}};
        r.events = {"ReleasePaper"};
        return {r};
    }
    // Reads the reference at the time of the call, so it has to be set before the scene is
    // validated.
    std::vector<TimelineRequirements> RequiredTimelines() const override { return {{closing, {"Win"}}}; }
};

bool Contains(const std::vector<std::string>& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

struct AnimatorSceneCheck : ::testing::Test {
    TestWorld world;
    GameObject* go = world.CreateObject("player");
    Character* character = go->AddComponent<Character>();
    Animator* animator = go->AddComponent<Animator>();
    Timeline* timeline = world.CreateObject("winTimeLine")->AddComponent<Timeline>();

    void SetUp() override {
        character->closing = timeline;
        // The timeline sits on an object of its own, so it has to be told whose handlers its
        // signals should reach.
        timeline->receiver = go;
    }
};

} // namespace

TEST_F(AnimatorSceneCheck, ASoundSceneReportsNothing) {
    AnimatorController c;
    c.AddBool("Smash").AddTrigger("Die");
    c.AddState("idle", AnimationClip::Looping(1.0f));
    c.AddState("Die", AnimationClip::Once(1.0f));
    c.AddState("Smash", AnimationClip::Once(1.0f).Event(0.4f, "ReleasePaper"));
    animator->SetController(c);
    timeline->AddSignal(1.0f, "ReleasePaper");
    // The constructor registers no "Win" handler. Without this one, the signal added below would
    // have nothing to receive it.
    character->RegisterAnimationEvent("Win", [] {});
    timeline->AddSignal(2.0f, "Win");
    EXPECT_EQ(ValidateAnimators(world), std::vector<std::string>{});
}

TEST_F(AnimatorSceneCheck, ReportsEveryMissingNameAndEveryEventWithoutAHandler) {
    AnimatorController c;
    // Gives "Smash" the wrong type and leaves "Die" out, so that a mismatch and an absence are
    // reported as different problems.
    c.AddInt("Smash");
    c.AddState("idle", AnimationClip::Looping(1.0f).Event(0.1f, "Footstep"));
    animator->SetController(c);
    Log::ClearRecent();
    auto report = ValidateAnimators(world);
    EXPECT_TRUE(Contains(report, "player: animator lacks state \"Die\""));
    EXPECT_TRUE(Contains(report, "has parameter \"Smash\" as a int, not a bool"));
    EXPECT_TRUE(Contains(report, "lacks parameter \"Die\""));
    EXPECT_TRUE(Contains(report, "has no clip with the event \"ReleasePaper\""));
    EXPECT_TRUE(Contains(report, "the event \"Footstep\" of state \"idle\" reaches no handler"));
    EXPECT_TRUE(Contains(report, "winTimeLine: timeline has no signal \"Win\""));
    // The spelling of the type name depends on the platform, so it is accepted with or without its
    // namespace.
    EXPECT_TRUE(Contains(report, "(needed by Character on player)") ||
                Contains(report, "(needed by (anonymous namespace)::Character on player)"));
    // One line for each defect checked above: the state, the parameter type, the absent parameter,
    // the clip event, the unhandled event and the signal.
    EXPECT_EQ(report.size(), 6u);
    EXPECT_TRUE(Log::RecentContains("animation check: player: animator lacks state \"Die\""));
}

TEST_F(AnimatorSceneCheck, ReportsAMissingAnimatorOrTimeline) {
    world.Destroy(animator);
    world.Destroy(&timeline->gameObject());
    // Gives both Destroy calls a frame to take effect. The first removes only the component, the
    // second the timeline's whole object.
    world.Frame();
    auto report = ValidateAnimators(world);
    EXPECT_TRUE(Contains(report, "on player: no animator"));
    EXPECT_TRUE(Contains(report, "on player: no timeline"));
}
