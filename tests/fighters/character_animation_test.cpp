/*
 * Checks that CharacterAnimation turns fighter commands into animator parameters and states, and
 * clip events into callbacks. The fixture compiles a controller with the names the component uses;
 * tests call commands and read the animator, or raise events by name and watch the callbacks. Each
 * callback is tied to an owner object and stops running once that owner is destroyed. The last
 * test builds its own fighter to cover a missing animator.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animation_event_receiver.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/test_world.h"
#include "fighters/character_animation.h"
#include "fighters/punch_hit_box.h"

namespace tenfold {
namespace {

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;

// An animator holding every name CharacterAnimation uses.
struct Character : ::testing::Test {
    engine::TestWorld world;
    engine::GameObject* body = world.CreateObject("Fighter");
    engine::anim::Animator* animator = body->AddComponent<engine::anim::Animator>();
    CharacterAnimation* anim = body->AddComponent<CharacterAnimation>();

    void SetUp() override {
        AnimatorController c;
        for (const char* b : {"Move", "Jump", "Punch", "Stun", "Smash", "ThrowKnive", "Axe", "Spear"})
            c.AddBool(b);
        for (const char* t : {"Die", "Fall", "Win", "Defeat", "Revive"}) c.AddTrigger(t);
        c.AddState("idle", AnimationClip::Looping(1));
        c.AddState("Fly", AnimationClip::Looping(1));
        animator->SetController(c.Compile());
    }
};

TEST_F(Character, EachCommandSetsItsNamedParameterOrPlaysItsState) {
    // Pairs each command with the bool it must set; the names can differ, as ThrowAxe sets Axe.
    const struct {
        std::function<void()> command;
        const char* boolName;
    } bools[] = {
        {[&] { anim->Run(true); }, "Move"},     {[&] { anim->Jump(true); }, "Jump"},
        {[&] { anim->Punch(true); }, "Punch"},  {[&] { anim->Stun(true); }, "Stun"},
        {[&] { anim->Smash(true); }, "Smash"},  {[&] { anim->ThrowKnive(true); }, "ThrowKnive"},
        {[&] { anim->ThrowAxe(true); }, "Axe"}, {[&] { anim->Spear(true); }, "Spear"},
    };
    for (auto& b : bools) {
        SCOPED_TRACE(b.boolName);
        b.command();
        EXPECT_TRUE(animator->GetBool(b.boolName));
    }
    // No frame runs between command and check, so ForceFly and ForceIdle have to change the state
    // at once.
    anim->ForceFly();
    EXPECT_TRUE(animator->IsInState("Fly"));
    anim->ForceIdle();
    EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(Character, ClipEventsClearTheirBoolAndRunEveryLiveTarget) {
    int punches = 0, throws = 0;
    engine::GameObject* owner = world.CreateObject("Owner");
    engine::GameObject* survival = world.CreateObject("Survival");
    anim->onEndPunch.Set(*owner, [&] { ++punches; });
    anim->onThrowKnive.Set(*owner, [&] { ++throws; });
    // Add keeps the target given by Set. The weights 1 and 10 make the sum show which targets ran:
    // one event through both gives 11.
    anim->onThrowKnive.Add(*survival, [&] { throws += 10; });
    anim->Punch(true);
    anim->ThrowKnive(true);
    // The events come from the clips, by name.
    engine::anim::SendAnimationEvent(*body, "EndPunchAnim", {});
    // Raising the event has two effects, checked below: the bool that started the clip is cleared,
    // and the targets run.
    engine::anim::SendAnimationEvent(*body, "OnThrowKniveComplete", {});
    EXPECT_FALSE(animator->GetBool("Punch"));
    EXPECT_FALSE(animator->GetBool("ThrowKnive"));
    EXPECT_EQ(punches, 1);
    EXPECT_EQ(throws, 11);

    world.Destroy(survival);
    // Lets the destruction take effect before the event is raised again.
    world.Frame();
    // Only the weight of 1 is left, so 11 becomes 12; with the destroyed object's target still
    // running it would be 22.
    anim->OnThrowKniveComplete();
    EXPECT_EQ(throws, 12); // the destroyed owner's target no longer runs
    anim->OnEndDie();      // no target: nothing happens
}

TEST_F(Character, AStunDisarmsTheCharactersOwnPunchBox) {
    engine::GameObject* fist = world.CreateObject("PunchHitBox", body);
    auto* volume = fist->AddComponent<engine::physics::BoxCollider>();
    volume->isTrigger = true;
    // The box is a child of the fighter and also names it as owner, which ties it to the character
    // being stunned.
    fist->AddComponent<PunchHitBox>()->owner = body;
    anim->Stun(true);
    EXPECT_TRUE(animator->GetBool("Stun"));
    EXPECT_FALSE(volume->enabled());
}

TEST(CharacterAnimationAlone, WithoutAnAnimatorCommandsDoNothingUntilOneIsAdded) {
    engine::TestWorld world;
    engine::GameObject* body = world.CreateObject("Fighter");
    auto* anim = body->AddComponent<CharacterAnimation>();
    // Without an animator these calls must simply return. The same component is used again below,
    // so the failed lookup must not be kept as final.
    anim->Run(true);
    anim->Die();
    auto* animator = body->AddComponent<engine::anim::Animator>();
    AnimatorController c;
    c.AddBool("Move");
    c.AddState("idle", AnimationClip::Looping(1));
    animator->SetController(c.Compile());
    anim->Run(true); // looked up again, and found now
    EXPECT_TRUE(animator->GetBool("Move"));
}

} // namespace
} // namespace tenfold
