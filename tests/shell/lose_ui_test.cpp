/*
 * Walks through a lost level from the delayed lose screen to its two ways out. Retry reloads the
 * same scene and leaves progress alone, while the rewarded ad moves on to the next level once its
 * reward is earned. The last tests cover calls that come too late, such as a reward after a retry
 * or a loss after a win.
 */
#include <gtest/gtest.h>

#include "shell/lose_ui.h"
#include "shell/run_tally.h"
#include "shell/win_ui.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

struct LoseFlow : ::testing::Test {
    ShellWorld w;
    // The ad outcome is configured before StartAds, which waits for a rewarded ad to be ready.
    // Fail(2) opens the screen after 2 seconds, so the step of 2.05 seconds ends just past that
    // moment.
    void Lose(engine::services::RewardedEnd end) {
        auto config = ShellServices();
        config.ads.rewarded = end;
        w.services.Configure(config);
        w.StartAds();
        Prefs::SetSAVELEVEL(3);
        Prefs::SetSAVELEVELSHOW(13);
        w.Open(3); // tug of war
        w.shell.loseUI->Fail(2);
        w.world.Step(2.05);
    }
};

TEST_F(LoseFlow, OpensAfterItsDelayAndRetryReplaysTheSameLevel) {
    // Added before Lose so that the sounds made while the screen opens are recorded.
    RecordingSoundPlayer* sound = w.AddSoundPlayer();
    Lose(engine::services::RewardedEnd::Earned);
    EXPECT_TRUE(w.Visible("LoseUI"));
    EXPECT_EQ(w.Count("LOSE_LEVEL_013_TUG"), 1);
    EXPECT_TRUE(sound->Heard("PlayOther LoseGame"));
    EXPECT_TRUE(sound->Heard("StopOther AboutToLose"));
    EXPECT_TRUE(engine::Log::RecentContains("SHOW MREC ADS"));
    EXPECT_EQ(w.world.System<RunTally>().lost(), 1);

    w.world.clock.timeScale = 0; // a minigame that froze time on its way out
    ASSERT_TRUE(w.Tap("RetryLevel"));
    w.world.Frame();
    EXPECT_EQ(w.activeBuildIndex(), 3);
    EXPECT_EQ(w.world.clock.timeScale, 1.0f);
    EXPECT_EQ(Prefs::SAVELEVEL(), 3);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 13);
    EXPECT_EQ(Prefs::SAVELEVELTUG(), 1);
    EXPECT_TRUE(w.Visible("HomeUI"));
    // The loss is still counted once after the scene has been reloaded.
    EXPECT_EQ(w.world.System<RunTally>().levelsDecided(), 1);
}

TEST_F(LoseFlow, AWatchedAdSkipsTheLevelWithoutCoins) {
    Lose(engine::services::RewardedEnd::Earned);
    ASSERT_TRUE(w.Tap("NextLevelAds"));
    // The level is skipped only after the ad has run, so the test waits for scene 4 instead of
    // looking after one frame.
    ASSERT_TRUE(w.world.StepUntil([&] { return w.activeBuildIndex() == 4; }, 10));
    EXPECT_EQ(w.Count("REWARD_NEXT_LEVEL_013_TUG"), 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 4);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 14);
    EXPECT_EQ(Prefs::SAVELEVELTUG(), 2);
    EXPECT_EQ(Prefs::SAVEMONEY(), 0);
}

TEST_F(LoseFlow, AnUnfinishedAdLeavesTheScreenAndRetryStillWorks) {
    Lose(engine::services::RewardedEnd::Closed);
    ASSERT_TRUE(w.Tap("NextLevelAds"));
    w.world.Step(5);
    EXPECT_TRUE(w.Visible("LoseUI"));
    EXPECT_EQ(Prefs::SAVELEVEL(), 3);
    ASSERT_TRUE(w.Tap("RetryLevel"));
    w.world.Frame();
    EXPECT_EQ(w.activeBuildIndex(), 3);
}

TEST_F(LoseFlow, ALateSkipRewardAfterARetryIsIgnored) {
    Lose(engine::services::RewardedEnd::Earned);
    ASSERT_TRUE(w.Tap("NextLevelAds"));
    w.shell.loseUI->RetryLevel(); // while the ad plays; the scene is replaced at the frame's end
    w.world.Step(5);
    EXPECT_EQ(Prefs::SAVELEVEL(), 3);
    EXPECT_EQ(w.Count("REWARD_NEXT_LEVEL_013_TUG"), 0);
}

TEST_F(LoseFlow, ALossAfterAWinIsIgnored) {
    w.Open(1);
    // Neither result has a delay here, so the win is already showing when the loss comes a frame
    // later.
    w.shell.winUI->Win(0);
    w.world.Frame();
    w.shell.loseUI->Fail(0);
    w.world.Frame();
    EXPECT_TRUE(w.Visible("WinUI"));
    EXPECT_FALSE(w.Visible("LoseUI"));
}

} // namespace
} // namespace tenfold
