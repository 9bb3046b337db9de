/*
 * Checks how a PunchHitBox spends its one hit: the first thing it meets that is not its owner
 * turns the collider off, and a punch lands only if that thing carries a Punchable. The tests arm
 * the box with SetActiveBoxCollider(true), bring bodies to it, then read the Target's count, the
 * collider's enabled flag and the effect's playing state.
 */
#include <gtest/gtest.h>

#include "fighters/punch_hit_box.h"
#include "fighters/punchable.h"
#include "tests/fighters/fighters_fixture.h"

namespace tenfold {
namespace {

using fighters_test::Arena;

class Target final : public engine::Component, public Punchable {
public:
    explicit Target(Kind k) : kind(k) {}
    Kind kind;
    int punched = 0;
    Kind punchableKind() const override { return kind; }
    void BePunched() override { ++punched; }
};

struct Punch : ::testing::Test, Arena {
    engine::GameObject* fist = Volume("PunchHitBox", true);
    PunchHitBox* box = fist->AddComponent<PunchHitBox>();
    engine::visual::ParticleSystem* effect =
        world.CreateObject("PunchEffect")->AddComponent<engine::visual::ParticleSystem>();
    engine::physics::BoxCollider* volume = fist->GetComponent<engine::physics::BoxCollider>();

    void SetUp() override {
        // Stopped and cleared beforehand, so isPlaying() can turn true later only because a punch
        // landed.
        effect->Stop(true, engine::visual::ParticleStopBehavior::StopEmittingAndClear);
        box->PunchEffect = effect;
        box->SetActiveBoxCollider(false); // armed only during a punch
    }
    Target* Fighter(const std::string& name, Punchable::Kind kind) {
        return Body(name)->AddComponent<Target>(kind);
    }
};

TEST_F(Punch, AFistThatMeetsAWallFirstIsSpentAndHitsNoOneAfter) {
    engine::GameObject* wall = world.CreateObject("Wall");
    // The wall has a collider but no Punchable, so it can use up the fist without counting as a
    // hit.
    wall->AddComponent<engine::physics::BoxCollider>()->size = {0.5f, 2, 2};
    Target* fighter = Fighter("Fighter", Punchable::Kind::BombGameEnemy);
    box->SetActiveBoxCollider(true);
    world.Step(0.05);
    EXPECT_FALSE(volume->enabled());
    MoveIn(&fighter->gameObject());
    EXPECT_EQ(fighter->punched, 0);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(Punch, ItsOwnersBodyLeavesItArmedForTheNextFighterWhoIsHitOnce) {
    engine::GameObject* owner = Body("Owner");
    box->SetOwner(owner);
    Target* fighter = Fighter("Fighter", Punchable::Kind::HideAndSeekCharacter);
    box->SetActiveBoxCollider(true);
    MoveIn(owner);
    EXPECT_TRUE(volume->enabled());
    MoveIn(&fighter->gameObject());
    EXPECT_EQ(fighter->punched, 1);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(volume->enabled());
}

TEST_F(Punch, ABodyCarryingTwoKindsIsPunchedAsTheFirstInTheLookupOrder) {
    Target* seeker = Fighter("Both", Punchable::Kind::HideAndSeekGameEnemy);
    // The enemy kind is added first, yet the character kind is punched, so the order of kinds in
    // the lookup decides and not the order of adding.
    Target* bomber = seeker->gameObject().AddComponent<Target>(Punchable::Kind::BombGameCharacter);
    box->SetActiveBoxCollider(true);
    MoveIn(&seeker->gameObject());
    EXPECT_EQ(bomber->punched, 1);
    EXPECT_EQ(seeker->punched, 0);
}

} // namespace
} // namespace tenfold
