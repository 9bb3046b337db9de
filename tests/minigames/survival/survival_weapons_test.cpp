#include <gtest/gtest.h>

#include "boosters/booster_name.h"
#include "engine/anim/animator.h"
#include "tests/minigames/survival/survival_fixture.h"

namespace tenfold {
namespace {

using survival_test::SurvivalWorld;
using survival_test::Vector3;

// The player at the centre facing +z with one bot left near it, everyone else far off.
struct Duel : SurvivalWorld {
    SurvivalGameEnemy* bot = nullptr;
    explicit Duel(AblityType held, Vector3 botAt) : SurvivalWorld(1) {
        PlayToFight();
        Freeze();
        SendAway(1);
        PlacePlayer({0, 0.05f, 0});
        player->SetAblityType(held);
        bot = Bot(0);
        Place(bot, botAt);
    }
    bool Throws(double within) {
        return StepUntil([&] { return Flying() > 0; }, within);
    }
};

TEST(SurvivalKnife, AStandingPlayerThrowsAt3Point5AndNotAt3Point6) {
    // Reach is measured in 3D: a walking bot stands a hair higher than the player.
    for (auto [gap, throws] : {std::pair{3.49f, true}, {3.6f, false}}) {
        Duel w(AblityType::Knife, {0, 0.05f, gap});
        EXPECT_EQ(w.Throws(1.0), throws) << gap;
        if (throws) {
            EXPECT_TRUE(w.StepUntil([&] { return w.bot->isDead; }, 1.0)) << "one hit kills";
        }
    }
}

TEST(SurvivalKnife, NothingIsThrownWhileRunning) {
    Duel w(AblityType::Knife, {3.0f, 0.05f, 0});
    w.Joystick(0, 0.5f); // past it, within reach all the while
    EXPECT_FALSE(w.Throws(0.6));
    w.Joystick(0, 0);
    EXPECT_TRUE(w.Throws(1.0));
}

TEST(SurvivalAxe, ThrownAtABotInTheBoxAheadEvenRunningAndNoSoonerThanOneAndAHalfSecondsApart) {
    Duel w(AblityType::Axe, {0, 0.05f, 3.8f});
    w.SendAway(0);
    w.Joystick(0, 0.05f); // creeping forward, facing it
    std::vector<double> throws;
    int last = 0;
    w.StepUntil(
        [&] {
            const int now = w.Flying();
            if (now > last) throws.push_back(w.now());
            last = now;
            // A bot keeps standing ahead; each throw kills one, and the next steps in.
            if (!w.Bots().empty()) w.Place(w.Bot(0), w.player->transform().position() + Vector3{0, 0, 3.5f});
            return throws.size() >= 2;
        },
        4);
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_TRUE(w.player->isRunning);
    EXPECT_GE(throws[1] - throws[0], 1.5 - 1e-3);
    EXPECT_LT(throws[1] - throws[0], 1.6);
}

TEST(SurvivalSpear, ATargetBehindAPillarIsNotAttacked) {
    // The pillar stands at (6, 6): the bot behind it, 3.4 from the player across it.
    Duel w(AblityType::Spear, {7.2f, 0.05f, 7.2f});
    w.PlacePlayer({4.8f, 0.05f, 4.8f}, 45);
    w.world.Step(1.5);
    EXPECT_FALSE(w.bot->isDead);
    EXPECT_FALSE(w.player->isAttackCountDowning);
    // In the open, the same reach is a thrust and a kill.
    w.Place(w.bot, {4.8f, 0.05f, 8.0f});
    w.PlacePlayer({4.8f, 0.05f, 5.0f});
    EXPECT_TRUE(w.StepUntil([&] { return w.bot->isDead; }, 1.5));
}

TEST(SurvivalFlight, AKnifeKillsTheFirstItTouchesAndAnAxeCutsThroughALineOfThree) {
    for (bool axe : {false, true}) {
        SurvivalWorld w(1);
        w.PlayToFight();
        w.Freeze();
        w.SendAway(3);
        w.PlacePlayer({-5, 0.05f, -5});
        for (int i = 0; i < 3; ++i)
            w.Place(w.Bot(static_cast<std::size_t>(i)), {1.5f * static_cast<float>(i) - 1.5f, 0.05f, 0});
        std::vector<SurvivalGameEnemy*> line = {w.Bot(0), w.Bot(1), w.Bot(2)};
        w.world.Step(0.05);
        w.Launch(axe, &w.player->gameObject(), {-4.0f, 1.0f, 0}, {1, 0, 0});
        w.world.Step(1.2);
        int dead = 0;
        for (SurvivalGameEnemy* bot : line) dead += bot->isDead;
        EXPECT_EQ(dead, axe ? 3 : 1) << (axe ? "axe" : "knife");
        EXPECT_TRUE(line[0]->isDead);
        EXPECT_EQ(w.Panel()->killCountText->text(), axe ? "KILL: 3" : "KILL: 1");
        EXPECT_EQ(w.Flying(), 0);
    }
}

TEST(SurvivalFlight, ABotsOwnKnifeNeverHurtsItButKillsTheBotBeyond) {
    SurvivalWorld w(1);
    w.PlayToFight();
    w.Freeze();
    w.SendAway(2);
    w.PlacePlayer({-8, 0.05f, -8});
    w.Place(w.Bot(0), {0, 0.05f, 0});
    w.Place(w.Bot(1), {0, 0.05f, 3});
    SurvivalGameEnemy* thrower = w.Bot(0);
    SurvivalGameEnemy* other = w.Bot(1);
    w.world.Step(0.05);
    // Launched from inside its thrower, as a throw from the hand is.
    w.Launch(false, &thrower->gameObject(), {0, 1.0f, 0}, {0, 0, 1});
    w.world.Step(1.0);
    EXPECT_FALSE(thrower->isDead);
    EXPECT_TRUE(other->isDead);
    EXPECT_EQ(w.Panel()->killCountText->text(), "KILL: 0") << "only the player's kills count";
}

TEST(SurvivalFlight, AWeaponThatHitsNothingIsGoneAfterOneSecondAndSevenMetres) {
    SurvivalWorld w(1);
    w.PlayToFight();
    w.Freeze();
    w.SendAway(0);
    w.PlacePlayer({0, 0.05f, -10});
    Stone* knife = w.Launch(false, &w.player->gameObject(), {-3.5f, 1.5f, 0}, {1, 0, 0});
    w.world.Step(0.98);
    ASSERT_TRUE(knife->gameObject().activeSelf());
    EXPECT_NEAR(knife->transform().position().x - -3.5f, 6.86f, 0.15f);
    w.world.Step(0.04);
    EXPECT_FALSE(knife->gameObject().activeSelf());
}

TEST(SurvivalBoosters, TheShieldTakesItsChargesPlusOneHits) {
    for (auto [charges, survived] : {std::pair{3, 4}, {0, 1}}) {
        SurvivalWorld w(1);
        w.PlayToFight();
        w.player->numberShieldRemaining = charges;
        w.Booster(BoosterName::SHIELD);
        ASSERT_TRUE(w.player->shield->activeSelf());
        for (int hit = 0; hit < survived; ++hit) {
            w.player->Die();
            EXPECT_FALSE(w.player->isDead) << charges << " charges, hit " << hit + 1;
        }
        EXPECT_FALSE(w.player->shield->activeSelf());
        w.player->Die();
        EXPECT_TRUE(w.player->isDead);
    }
}

TEST(SurvivalBoosters, SpeedDoublesTheRun) {
    SurvivalWorld w(1);
    w.PlayToFight();
    w.Booster(BoosterName::SPEED);
    EXPECT_FLOAT_EQ(w.player->speed, 6.0f);
}

TEST(SurvivalBots, AnAxeBotWhoseBoxHoldsOnlyItselfAndThePlayerHoldsBack) {
    SurvivalWorld w(2);
    w.PlayToFight();
    w.Freeze();
    w.SendAway(0);
    SurvivalGameEnemy* bot = w.Bot(12);
    bot->SetWeapon(AblityType::Axe);
    w.Place(bot, {0, 0.05f, 0});
    bot->transform().SetEulerAngles({0, 0, 0});
    w.PlacePlayer({0, 0.05f, 2.5f});
    // Back in play, resting on the spot: the box ahead holds the bot's own body and the player.
    bot->isStopAction = false;
    bot->restTime = true;
    bot->attackTarget = &w.player->gameObject();
    w.world.Step(2.5);
    EXPECT_FALSE(bot->isAttackCountDowning);
    EXPECT_FALSE(w.player->isDead);
}

} // namespace
} // namespace tenfold
