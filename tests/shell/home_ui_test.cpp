/*
 * Drives the home screen as a player would and checks what starting a level leaves behind. A test
 * writes any stored values it needs, opens a level scene in a ShellWorld, then taps by element
 * path or calls HomeUI directly. The outcome is read from the recorded analytics events, the
 * stored start counter and the elements that are visible.
 */
#include <gtest/gtest.h>

#include "shell/home_ui.h"
#include "shell/persistant_value.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

// Keeps the logged order but drops other events, such as the internet check, so a row can compare
// the whole start and play sequence exactly. rfind with position 0 matches only at the front of
// the name.
std::vector<std::string> LevelEvents(const ShellWorld& w) {
    std::vector<std::string> out;
    for (auto& name : w.Events())
        if (name.rfind("START_", 0) == 0 || name.rfind("PLAY_", 0) == 0) out.push_back(name);
    return out;
}

TEST(HomeUI, TapOnPlayLogsTheStartAndPlayEventsWithTheirOddPrefixes) {
    // Day 9 is padded to 09 in the first pair of events but to 009 in the second, while days 8 and
    // 10 have three digits in both. The day 9 replay row shows that the first pair keeps its 09
    // even when its prefix becomes PLAY.
    struct Case {
        int day, startLevel, buildIndex; // build index 2 is candy, 1 red light
        std::vector<std::string> events;
        int startLevelAfter;
    } cases[] = {
        {3, 2, 2, {"START_LEVEL_003_CANDY", "START_LEVEL_003", "PLAY_LEVEL_003_CANDY", "PLAY_LEVEL_003"}, 3},
        {8,
         8,
         1,
         {"START_LEVEL_008_GREEN_RED", "START_LEVEL_008", "PLAY_LEVEL_008_GREEN_RED", "PLAY_LEVEL_008"},
         9},
        {9,
         9,
         1,
         {"START_LEVEL_09_GREEN_RED", "START_LEVEL_09", "PLAY_LEVEL_009_GREEN_RED", "PLAY_LEVEL_009"},
         10},
        {10,
         10,
         1,
         {"START_LEVEL_010_GREEN_RED", "START_LEVEL_010", "PLAY_LEVEL_010_GREEN_RED", "PLAY_LEVEL_010"},
         11},
        // A day below the start counter is a replay: the start event takes the play prefix.
        {5,
         9,
         1,
         {"PLAY_LEVEL_005_GREEN_RED", "PLAY_LEVEL_005", "PLAY_LEVEL_005_GREEN_RED", "PLAY_LEVEL_005"},
         9},
        {9, 12, 2, {"PLAY_LEVEL_09_CANDY", "PLAY_LEVEL_09", "PLAY_LEVEL_009_CANDY", "PLAY_LEVEL_009"}, 12},
    };
    for (auto& c : cases) {
        ShellWorld w;
        // The ShellWorld constructor sets level and day to 1, so a row's values must go in after
        // it and before Open.
        Prefs::SetSAVELEVEL(c.buildIndex);
        Prefs::SetSAVELEVELSHOW(c.day);
        Prefs::SetSAVE_START_LEVEL(c.startLevel);
        w.Open(c.buildIndex);
        ASSERT_TRUE(w.Tap("TapToStartButton"));
        EXPECT_EQ(LevelEvents(w), c.events) << "day " << c.day;
        EXPECT_EQ(Prefs::SAVE_START_LEVEL(), c.startLevelAfter) << "day " << c.day;
        EXPECT_TRUE(w.Visible("GamePlayUI"));
        EXPECT_FALSE(w.Visible("HomeUI"));
    }
}

TEST(HomeUI, ReachabilityIsLoggedFirstOnEveryTapUnlessOnlyChangesAreAsked) {
    ShellWorld w;
    w.Open(1);
    ASSERT_TRUE(w.Tap("TapToStartButton"));
    EXPECT_EQ(w.Events().front(), "INTERNET_CHECK_TRUE_INGAME");

    // With only changes asked for, a second level with the same network logs nothing new.
    PersistantValue::Existing()->isCheckedInternet = true;
    w.Open(2);
    ASSERT_TRUE(w.Tap("TapToStartButton"));
    // The event log lasts across scenes of one world, so a count of 1 means the second tap added
    // nothing.
    EXPECT_EQ(w.Count("INTERNET_CHECK_TRUE_INGAME"), 1);
    w.services.device().SetNetworkReachable(false);
    w.Open(3);
    ASSERT_TRUE(w.Tap("TapToStartButton"));
    EXPECT_EQ(w.Count("INTERNET_CHECK_FALSE_INGAME"), 1);
}

TEST(HomeUI, ASecondTapStartsNothingMore) {
    ShellWorld w;
    w.Open(1);
    HomeUI* home = w.shell.homeUI;
    home->PlayGame();
    home->PlayGame();
    EXPECT_EQ(w.Count("START_LEVEL_001"), 1);
    EXPECT_EQ(w.Count("PLAY_LEVEL_001"), 1);
    EXPECT_EQ(w.Count("INTERNET_CHECK_TRUE_INGAME"), 1);
    // The first call raises the counter from 0 to 1. A second counted start would make it 2, just
    // as 8 becomes 9 for day 8 in the table above.
    EXPECT_EQ(Prefs::SAVE_START_LEVEL(), 1);
}

TEST(HomeUI, RedDotsFollowFreeSpinsTheDailyRewardAndNewSkins) {
    ShellWorld w;
    Prefs::SetSAVETIMEDAILY("2026-03-05 08:00"); // claimed today
    Prefs::SetHAVENEWSKIN(1);
    w.Open(1);
    EXPECT_TRUE(w.Visible("RedCircleSpin")); // a new player holds one free spin
    EXPECT_FALSE(w.Visible("RedCircleDaily"));
    EXPECT_TRUE(w.Visible("RedCircleSkin"));
    EXPECT_EQ(w.TextOf("HomeUI/textLevel"), "DAY 1");
}

TEST(HomeUI, TheSettingsButtonTogglesThePanel) {
    ShellWorld w;
    w.Open(1);
    EXPECT_FALSE(w.Visible("HomeUI/settings"));
    ASSERT_TRUE(w.Tap("HomeUI/ShowSettings"));
    EXPECT_TRUE(w.Visible("HomeUI/settings"));
    ASSERT_TRUE(w.Tap("HomeUI/settings/Box/HideSettings"));
    EXPECT_FALSE(w.Visible("HomeUI/settings"));
}

} // namespace
} // namespace tenfold
