/*
 * Runs hide-and-seek matches in the loaded scene, from the opening to the result. Each test builds
 * its own world, starts play, then drives the match by stepping time or by calling Die on
 * characters. The outcome is read from the panel labels, the saved level and the analytics counts.
 * A match is decided by the countdown running out, the last bot being caught or the player dying,
 * and once lost it stays lost.
 */
#include <gtest/gtest.h>

#include "tests/minigames/hide_and_seek/hide_fixture.h"

namespace tenfold {
namespace {

using hide_test::HideWorld;

class HideLevels : public ::testing::TestWithParam<std::tuple<int, int, int, const char*>> {};

TEST_P(HideLevels, OpeningSpawnsTheCrowdAndShowsTheClock) {
    const auto [level, hiders, seekers, clock] = GetParam();
    HideWorld w(level);
    EXPECT_EQ(w.world.scenes.activeScene()->name(), "Level HideAndSeek");
    w.Play();
    EXPECT_EQ(static_cast<int>(w.bots().size()), hiders);
    EXPECT_EQ(static_cast<int>(w.seekers().size()), seekers);
    // The label counts the player among those left, hence one more than the bots.
    EXPECT_EQ(w.Label(hide::PANEL_LEFT), std::to_string(hiders + 1));
    for (HideAndSeekGameBoss* s : w.seekers()) EXPECT_TRUE(s->readyState) << "seekers stand until play";
    ASSERT_TRUE(w.StepUntil([&] { return !w.match->readyState; }, 6));
    EXPECT_EQ(w.Label(hide::PANEL_TIME), clock);
    for (HideAndSeekGameBoss* s : w.seekers()) EXPECT_FALSE(s->readyState);
}

// Level 5 asks for more seekers than the map has corners: only as many as there are points.
INSTANTIATE_TEST_SUITE_P(HideScene, HideLevels,
                         ::testing::Values(std::tuple{1, 8, 1, "01:00"}, std::tuple{2, 11, 2, "01:30"},
                                           std::tuple{5, 20, 4, "03:00"}));

TEST(HideScene, SurvivingTheCountdownWinsAndTheLastTickMakesSeekersStrongest) {
    HideWorld w(1);
    w.PlayToStart();
    HideAndSeekGameBoss* seeker = w.seekers().front();
    const float speed = seeker->defaultSpeed;
    w.StillSeekers(); // nobody is caught; the countdown still makes them stronger
    ASSERT_TRUE(w.StepUntil([&] { return w.match->currentTime == 1; }, 61));
    // The speed factor is 2 - currentTime / 60, so it stands just short of double with one second
    // left and reaches exactly 2 at zero.
    EXPECT_NEAR(seeker->Agent()->speed, speed * (2 - 1.0f / 60), 1e-4);
    ASSERT_TRUE(w.StepUntil([&] { return w.match->isCompleteGame; }, 1.5));
    EXPECT_EQ(w.Label(hide::PANEL_TIME), "00:00");
    EXPECT_NEAR(seeker->Agent()->speed, 2 * speed, 1e-4);
    EXPECT_NEAR(seeker->restTime, 0.5f, 1e-4);
    EXPECT_NEAR(seeker->visionCone->VisionRange, 15.75f, 1e-4);
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 4));
    EXPECT_EQ(Prefs::SAVELEVELHIDEANDSEEK(), 2);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_BOMB"), 1);
}

TEST(HideScene, CatchingTheLastBotWinsAtOnce) {
    HideWorld w(1);
    w.PlayToStart();
    w.StillSeekers();
    std::vector<HideAndSeekGameEnemy*> bots = w.bots();
    // One bot is spared, so the label reads 2: that bot and the player.
    for (std::size_t i = 0; i + 1 < bots.size(); ++i) bots[i]->Die();
    EXPECT_EQ(w.Label(hide::PANEL_LEFT), "2") << "the label counts the caught at once";
    EXPECT_FALSE(w.match->isCompleteGame);
    bots.back()->Die();
    EXPECT_TRUE(w.match->isCompleteGame);
    EXPECT_GT(w.match->currentTime, 50) << "long before the countdown ends";
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 4));
    EXPECT_EQ(Prefs::SAVELEVELHIDEANDSEEK(), 2);
}

TEST(HideScene, CaughtPlayerLosesAndTheLateVictoryIsIgnored) {
    HideWorld w(1);
    w.PlayToStart();
    w.player->Die();
    EXPECT_TRUE(w.player->isDead);
    EXPECT_TRUE(w.manager().gameOver);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 3));
    // The countdown runs out and a last bot is caught: neither wins a lost match.
    for (HideAndSeekGameEnemy* bot : w.bots()) bot->Die();
    // Longer than the 60 s of level one, so the countdown has had time to end after the loss.
    w.world.Step(62);
    EXPECT_FALSE(w.Won());
    EXPECT_TRUE(w.Lost());
    EXPECT_FALSE(w.player->isVictory) << "the dead do not cheer";
    EXPECT_EQ(Prefs::SAVELEVELHIDEANDSEEK(), 1);
    EXPECT_EQ(w.services.analytics().Count("LOSE_LEVEL_001_BOMB"), 1);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_BOMB"), 0);
}

TEST(HideScene, ASecondStartRunsOneCountdown) {
    HideWorld w(1);
    w.PlayToStart();
    w.match->Play();
    // Two ticks fit into 2.5 s, so one countdown goes from 60 to 58. A second one running beside
    // it would have taken off more.
    w.world.Step(2.5);
    EXPECT_EQ(w.match->currentTime, 58);
}

} // namespace
} // namespace tenfold
