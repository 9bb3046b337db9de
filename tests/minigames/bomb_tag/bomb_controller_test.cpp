/*
 * Checks how bombs change hands and burn out between individual fighters in a running bomb tag
 * level. The shared fixture plays to the start, stops the bots and collects those without a bomb,
 * so bombs move between them only through the tests' own calls. Each test then gives out fuses,
 * steps the world's clock and reads the outcome from the controllers and fighters. Steps are
 * chosen to land just before or just after a time limit.
 */
#include <gtest/gtest.h>

#include "fighters/bomb_game_particle.h"
#include "tests/minigames/bomb_tag/bomb_tag_fixture.h"

namespace tenfold {
namespace {

using bombtag_test::BombTagWorld;

struct Hands : ::testing::Test {
    BombTagWorld w;
    std::vector<BombGameEnemy*> bots;

    void SetUp() override {
        w.PlayToStart();
        w.FreezeBots();
        bots = w.FreeBots();
        // The first test indexes up to the fifth free bot. Level one has six bots and one bomb, so
        // five or six are free here.
        ASSERT_GE(bots.size(), 5u);
    }
    BombController& at(std::size_t i) { return w.Holder(*bots[i]); }
};

TEST_F(Hands, EveryHandOverTakesThreeSecondsOffTheFuseAndTheFifthHolderExplodesAtOnce) {
    for (std::size_t i = 0; i < 5; ++i) at(i).timeOffset = 0.5f; // quicker than the fuse, to reach the fifth
    at(0).HoldBomb(false, 10);
    const float fuses[] = {7, 4, 1, -2};
    // The cut is taken from the fuse's full length, not from what is left of it: 10 gives 7
    // although 0.55 s has already burnt. The fourth holder's fuse of 1 outlasts the 0.55 s step,
    // so it can still pass the bomb on at -2.
    for (std::size_t i = 0; i < 4; ++i) {
        w.world.Step(0.55);
        ASSERT_TRUE(BombController::HandOver(at(i), at(i + 1))) << "hand-over " << i + 1;
        EXPECT_FLOAT_EQ(at(i + 1).currentMaxBombTime, fuses[i]);
        EXPECT_FALSE(at(i).isHoldingBomb);
    }
    EXPECT_FALSE(bots[4]->isDead);
    w.world.Frame();
    EXPECT_TRUE(bots[4]->isDead);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(bots[i]->isDead);
}

TEST_F(Hands, FightersTouchingWithinTheSecondAfterAHandOverExchangeNothing) {
    at(0).HoldBomb(false, 10);
    w.world.Step(1.01);
    ASSERT_TRUE(BombController::HandOver(at(0), at(1)));
    w.world.Step(0.98);
    EXPECT_FALSE(BombController::HandOver(at(1), at(0))); // it cannot bounce straight back
    EXPECT_FALSE(BombController::HandOver(at(1), at(2)));
    EXPECT_FALSE(BombController::HandOver(at(2), at(1)));
    // The two steps add up to 1.02 s, just past the wait. The holder is now the second argument,
    // and the bomb still moves, so the trade works in either direction.
    w.world.Step(0.04);
    EXPECT_TRUE(BombController::HandOver(at(2), at(1)));
    EXPECT_TRUE(at(2).isHoldingBomb);
    EXPECT_FLOAT_EQ(at(2).currentMaxBombTime, 4);
}

TEST_F(Hands, TwoHoldersOrTwoEmptyHandsAndDeadFightersTradeNothing) {
    at(0).HoldBomb(false, 10);
    at(1).HoldBomb(false, 10);
    // Waiting out the second first means that the refusals below come from the hands themselves
    // and not from the delay.
    w.world.Step(1.1);
    EXPECT_FALSE(BombController::HandOver(at(0), at(1)));
    EXPECT_FALSE(BombController::HandOver(at(2), at(3)));
    bots[2]->Die();
    w.world.Step(0.1);
    EXPECT_FALSE(BombController::HandOver(at(0), at(2))); // a corpse takes no bomb
    EXPECT_TRUE(at(0).isHoldingBomb);
}

TEST_F(Hands, ABurntFuseExplodesItsHolderAndAFreshBombIsDealtInItsPlace) {
    const int holders = w.Holders();
    at(0).HoldBomb(false, 0.5f);
    EXPECT_TRUE(bots[0]->GetComponentInChildren<Bomb>(true)->gameObject().activeSelf());
    w.world.Step(0.45);
    EXPECT_FALSE(bots[0]->isDead);
    w.world.Step(0.1);
    EXPECT_TRUE(bots[0]->isDead);
    EXPECT_FALSE(bots[0]->GetComponentInChildren<Bomb>(true)->gameObject().activeSelf());
    engine::visual::ParticleSystem* blast = BombGameParticle::Find(w.world)->explosion.Get();
    EXPECT_TRUE(blast->gameObject().activeInHierarchy());
    EXPECT_TRUE(blast->isPlaying());
    EXPECT_LT(engine::Vector3::Distance(blast->transform().position(), bots[0]->transform().position()),
              0.01f);
    EXPECT_EQ(w.FightersLeft(), "6");
    // The count was taken before the extra bomb was given. That bomb adds one, the explosion
    // removes it and the new deal adds one again.
    EXPECT_EQ(w.Holders(), holders + 1); // the exploded one's replaced
    EXPECT_EQ(w.Bots().size(), 5u);
}

} // namespace
} // namespace tenfold
