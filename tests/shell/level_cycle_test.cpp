/*
 * Checks how finishing a level moves the stored progress: the scene index cycles through 1 to 10,
 * the day counts up without cycling, and the finished minigame raises its own counter. The pure
 * index functions are tested without a store, AdvanceLevel through Prefs bound to an in-memory
 * one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/store/settings_store.h"
#include "shell/level_cycle.h"
#include "shell/prefs.h"

namespace tenfold {
namespace {

TEST(LevelCycle, AdvancesOneToNineAndWrapsEverythingElseToOne) {
    struct Case {
        int level, next;
    } cases[] = {{1, 2}, {5, 6}, {9, 10}, {10, 1}, {11, 1}, {0, 1}, {-3, 1}, {INT_MIN, 1}, {INT_MAX, 1}};
    for (auto c : cases) EXPECT_EQ(NextLevelIndex(c.level), c.next) << c.level;
    EXPECT_EQ(ValidLevelIndex(10), 10);
    EXPECT_EQ(ValidLevelIndex(0), 1);
    EXPECT_EQ(ValidLevelIndex(11), 1);
}

struct AdvanceLevelTest : ::testing::Test {
    void SetUp() override { Prefs::Bind(&store); }
    // Prefs is bound to a member of this fixture, so it is unbound before that store is destroyed.
    void TearDown() override { Prefs::Bind(nullptr); }
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
};

TEST_F(AdvanceLevelTest, RaisesTheMinigamesOwnCounterTheLevelAndTheDay) {
    struct Case {
        Stages stage;
        const char* key;
        int fresh;
    } cases[] = {
        {Stages::green, "Save_Level_Green_Red", 1},
        {Stages::candy, "Save_Level_Candy", 0},
        {Stages::pull, "Save_Tug", 1},
        {Stages::glass, "Save_Glass", 1},
        {Stages::bomb, "Save_Bomb", 1},
        {Stages::survival, "Save_Survival", 1},
        {Stages::jumping, "Save_Jumping", 1},
        {Stages::hideandseek, "Save_Hide_And_Seek", 1},
        {Stages::marble, "Save_Marble", 1},
        {Stages::paper, "Save_Paper", 1},
    };
    for (auto c : cases) {
        // An empty store makes each counter start from its default: candy goes from 0 to 1, the
        // others from 1 to 2. It also leaves just the level, the day and that one counter in the
        // dump below.
        store.DeleteAll();
        Prefs::SetSAVELEVEL(3);
        Prefs::SetSAVELEVELSHOW(13);
        AdvanceLevel(c.stage);
        EXPECT_EQ(store.GetInt(c.key, -100), c.fresh + 1) << c.key;
        EXPECT_EQ(Prefs::SAVELEVEL(), 4) << c.key;
        EXPECT_EQ(Prefs::SAVELEVELSHOW(), 14) << c.key;
        EXPECT_EQ(store.Dump().size(), 3u) << c.key; // no other counter moved
    }
}

TEST_F(AdvanceLevelTest, TheTenthSceneAndBadCountersLeadBackToTheFirst) {
    // An index past the end, such as 57, goes to 1 and not to 10. The day ignores the wrap and
    // still moves from 10 to 11.
    for (int stored : {10, 0, -4, 57}) {
        Prefs::SetSAVELEVEL(stored);
        Prefs::SetSAVELEVELSHOW(10);
        AdvanceLevel(Stages::glass);
        EXPECT_EQ(Prefs::SAVELEVEL(), 1) << stored;
        EXPECT_EQ(Prefs::SAVELEVELSHOW(), 11) << stored;
    }
}

TEST_F(AdvanceLevelTest, TheDaySaturatesInsteadOfWrapping) {
    Prefs::SetSAVELEVELSHOW(INT_MAX);
    AdvanceLevel(Stages::paper);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), INT_MAX);
}

} // namespace
} // namespace tenfold
