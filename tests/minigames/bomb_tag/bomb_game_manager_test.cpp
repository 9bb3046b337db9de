/*
 * Covers the rules of a whole bomb tag match: how the level sets its size, how the clock runs, and
 * how it is won or lost. Most tests build a level, play to the start and then drive events by
 * exploding fighters or letting time pass. Long waits keep calling KeepPlayerSafe, because a
 * player left holding a bomb would burn and end the match early. After a result, further time is
 * stepped to check that the result stands.
 */
#include <gtest/gtest.h>

#include "tests/minigames/bomb_tag/bomb_tag_fixture.h"

namespace tenfold {
namespace {

using bombtag_test::BombTagWorld;

struct Scaling {
    int level, seconds, bots, bombs;
};

TEST(BombGameManager, TheLevelCounterScalesTheClockTheCrowdAndTheBombs) {
    // The rows fit three more bots per level, and ten more seconds and one more bomb for every two
    // levels. Level 5 is four above the first: 6 + 3 x 4 = 18 bots, 60 + 10 x 2 = 80 seconds and 1
    // + 2 = 3 bombs. Level 0 gives the same as level 1.
    for (Scaling row : {Scaling{1, 60, 6, 1},
                        {2, 60, 9, 1},
                        {3, 70, 12, 2},
                        {4, 70, 15, 2},
                        {5, 80, 18, 3},
                        {0, 60, 6, 1}}) {
        // The three values are passed in as the base amounts and changed in place, so they are
        // reset for each row.
        int time = 60, bots = 6, bombs = 1;
        BombGameManager::ScaleForLevel(row.level, time, bots, bombs);
        EXPECT_EQ(time, row.seconds) << "level " << row.level;
        EXPECT_EQ(bots, row.bots) << "level " << row.level;
        EXPECT_EQ(bombs, row.bombs) << "level " << row.level;
    }
}

TEST(BombGameManager, LevelOneOpensWithSixStandingBotsThenStartsAMinuteWithOneBomb) {
    BombTagWorld w(1);
    w.Play();
    EXPECT_TRUE(w.Visible("GamePlayUI/bombGameUI"));
    ASSERT_EQ(w.Bots().size(), 6u);
    // The counter includes the player: six bots and one player make 7.
    EXPECT_EQ(w.FightersLeft(), "7");
    EXPECT_EQ(w.Holders(), 0);
    const engine::Vector3 at = w.Bots()[0]->transform().position();
    w.world.Step(2.0);
    EXPECT_LT(engine::Vector3::Distance(w.Bots()[0]->transform().position(), at), 0.05f); // ready: standing
    ASSERT_TRUE(w.StepUntil([&] { return w.manager().startLevel; }, 3));
    // The clock text and the first deal are read one frame after the start flag is set.
    w.world.Frame();
    EXPECT_EQ(w.Clock(), "01:00");
    EXPECT_EQ(w.Holders(), 1);
    w.world.Step(1.0);
    EXPECT_EQ(w.Clock(), "00:59");
}

TEST(BombGameManager, LevelThreeDealsTwoBombsToTwoFightersAndRunsSeventySeconds) {
    for (std::uint64_t seed : {1, 2, 3}) {
        BombTagWorld w(3, seed);
        w.PlayToStart();
        EXPECT_EQ(w.Bots().size(), 12u);
        // Level 3 has 6 + 3 x 2 = 12 bots, and the player makes 13.
        EXPECT_EQ(w.FightersLeft(), "13");
        EXPECT_EQ(w.Clock(), "01:10");
        EXPECT_EQ(w.Holders(), 2) << "seed " << seed;
    }
}

TEST(BombGameUI, TheClockReadsMinutesAndSecondsAndFlicksOnceAtTen) {
    EXPECT_EQ(BombGameUI::ClockText(70), "01:10");
    EXPECT_EQ(BombGameUI::ClockText(9), "00:09");
    EXPECT_EQ(BombGameUI::ClockText(600), "10:00");
    EXPECT_EQ(BombGameUI::ClockText(0), "00:00");

    BombTagWorld w(2); // nine bots outlast a minute standing still
    w.PlayToStart();
    w.FreezeBots();
    ASSERT_TRUE(w.StepUntil(
        [&] {
            w.KeepPlayerSafe();
            return w.Clock() == "00:11";
        },
        60));
    // Checking at eleven seconds shows that the flick begins at ten and was not already running.
    EXPECT_FALSE(w.ui().timerAnimator->IsInState("timerFlick"));
    ASSERT_TRUE(w.StepUntil([&] { return w.Clock() == "00:10"; }, 2));
    w.world.Frame();
    EXPECT_TRUE(w.ui().timerAnimator->IsInState("timerFlick"));
}

TEST(BombGameManager, AtZeroTheMatchIsWonWithBombsStillBurningAndThoseNeverExplode) {
    BombTagWorld w(2); // nine bots outlast a minute standing still
    w.PlayToStart();
    w.FreezeBots();
    ASSERT_TRUE(w.StepUntil(
        [&] {
            w.KeepPlayerSafe();
            return w.match->currentTime == 0;
        },
        61));
    EXPECT_TRUE(w.match->isVictory);
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);
    EXPECT_GE(w.Holders(), 1);
    const std::size_t alive = w.Bots().size();
    w.world.Step(12);
    // Bombs were still held when the clock ran out, yet after twelve more seconds no bot has been
    // lost.
    EXPECT_EQ(w.Bots().size(), alive);
    EXPECT_FALSE(w.player->isDead);
    EXPECT_TRUE(w.Won());
    EXPECT_FALSE(w.Lost());
}

TEST(BombGameManager, TheLastBotExplodingWinsBeforeTheClockEvenWithThePlayerHoldingABomb) {
    BombTagWorld w(1);
    w.PlayToStart();
    // Bots() is read afresh on each pass and holds only the living, so its first entry is a new
    // victim each time. Explode reports a burnt fuse directly, so the victim need not be holding a
    // bomb.
    while (w.Bots().size() > 1) {
        w.Explode(*w.Bots()[0]);
        w.world.Frame();
    }
    EXPECT_EQ(w.FightersLeft(), "2");
    // An index equal to the number of bots left stands for the player. The deal is made only if
    // the player has no bomb yet.
    if (!w.player->IsHoldingBomb()) w.entities->GiveBomb(w.entities->NumberEnemyRemaining());
    ASSERT_TRUE(w.player->IsHoldingBomb());
    w.Explode(*w.Bots()[0]);
    w.world.Frame();
    EXPECT_TRUE(w.match->isVictory);
    // Time still on the clock shows that the win came from the last bot and not from the
    // countdown.
    EXPECT_GT(w.match->currentTime, 0);
    EXPECT_EQ(w.FightersLeft(), "1");
    w.world.Step(12);
    EXPECT_FALSE(w.player->isDead);
    EXPECT_TRUE(w.Won());
    EXPECT_FALSE(w.Lost());
}

TEST(BombGameManager, WithTheExtraLifeTheReplacementBombGoesToABotAndTheSecondExplosionLoses) {
    for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
        BombTagWorld w(1, seed);
        w.Booster(BoosterName::REVIVE); // on the offer card, before play
        w.PlayToStart();
        w.FreezeBots();
        w.KeepPlayerSafe();
        w.world.Step(1.1);
        // If the player was dealt the opening bomb, the first call may come too soon for a trade
        // and do nothing. After 1.1 s the second one can pass it on.
        w.KeepPlayerSafe();
        ASSERT_FALSE(w.player->IsHoldingBomb());
        const int holders = w.Holders();
        w.Explode(*w.player);
        EXPECT_TRUE(w.player->isDead);
        EXPECT_FALSE(w.player->IsHoldingBomb());
        // The player held nothing when it exploded, so no bomb left play and the replacement
        // raises the count by one. With the player's hands empty, that bomb must be with a bot.
        EXPECT_EQ(w.Holders(), holders + 1) << "seed " << seed; // dealt to a bot
        ASSERT_TRUE(w.StepUntil([&] { return !w.player->isDead; }, 3));
        EXPECT_FALSE(w.player->haveExtraLife);
        EXPECT_FALSE(w.Lost());
        w.KeepPlayerSafe();
        w.Explode(*w.player);
        ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 4));
        // A loss leaves the saved level at 1.
        EXPECT_EQ(Prefs::SAVELEVELBOMB(), 1);
    }
}

TEST(BombGameManager, ALostMatchDealsNoMoreAndItsBurningFusesAreQuietlyPutAway) {
    BombTagWorld w(1);
    w.PlayToStart();
    w.Explode(*w.player);
    ASSERT_TRUE(w.match->isLose);
    const std::size_t alive = w.Bots().size();
    w.world.Step(12);
    EXPECT_EQ(w.Bots().size(), alive);
    EXPECT_TRUE(w.Lost());
    EXPECT_FALSE(w.Won());
}

TEST(BombGameManager, ADealWithNobodyFreeKeepsOneBombFewerInPlay) {
    BombTagWorld w(1);
    w.PlayToStart();
    // FreeBots returns its own list, so giving out bombs inside the loop does not disturb it.
    // Afterwards all six bots hold one and none can take another.
    for (BombGameEnemy* bot : w.FreeBots()) bot->HoldBomb(false, 10);
    const int bombs = w.match->remainingBomb;
    w.match->GiveBombToRandomEnemy({});
    EXPECT_EQ(w.match->remainingBomb, bombs - 1);
    // The opening bomb may have gone to the player, so the expected total is 6 or 7 depending on
    // its hands.
    EXPECT_EQ(w.Holders(), 6 + (w.player->IsHoldingBomb() ? 1 : 0));
}

TEST(BombGameManager, TheSpeedBoosterDoublesThePlayersPaceOnce) {
    BombTagWorld w(1);
    w.Booster(BoosterName::SPEED);
    w.PlayToStart();
    EXPECT_FLOAT_EQ(w.player->speed, 6);
    w.Booster(BoosterName::SPEED);
    // A second doubling would have given 12.
    EXPECT_FLOAT_EQ(w.player->speed, 6);
}

} // namespace
} // namespace tenfold
