/*
 * Checks three calculations of the hide-and-seek game without loading a scene: how the level
 * counter scales a match, how seconds become clock text, and how a map rectangle is cut into
 * patrol cells. The tests call the functions directly with fixed inputs and share no state.
 */
#include <gtest/gtest.h>

#include "minigames/hide_and_seek/block.h"
#include "minigames/hide_and_seek/hide_and_seek_game_manager.h"
#include "minigames/hide_and_seek/hide_and_seek_game_ui.h"

namespace tenfold {
namespace {

TEST(HideRules, LevelScalingFollowsTheCounter) {
    struct Case {
        int counter, time, hiders, seekers;
    };
    for (const Case& c : {Case{1, 60, 8, 1},
                          {2, 90, 11, 2},
                          {3, 120, 14, 3},
                          {4, 150, 17, 4},
                          {0, 60, 8, 1},
                          {-3, 60, 8, 1}}) {
        // ScaleForLevel changes these level-one values in place: each level past the first adds 30
        // s, 3 hiders and 1 seeker, so counter 4 gives 60 + 90 = 150 s. Counters below 1 leave
        // them as they are.
        int time = 60, hiders = 8, seekers = 1;
        HideAndSeekGameManager::ScaleForLevel(c.counter, time, hiders, seekers);
        EXPECT_EQ(time, c.time) << c.counter;
        EXPECT_EQ(hiders, c.hiders) << c.counter;
        EXPECT_EQ(seekers, c.seekers) << c.counter;
    }
}

TEST(HideRules, ClockReadsMinutesAndSeconds) {
    struct Case {
        int time;
        const char* text;
    };
    for (const Case& c :
         {Case{60, "01:00"}, {90, "01:30"}, {9, "00:09"}, {10, "00:10"}, {0, "00:00"}, {600, "10:00"}})
        EXPECT_EQ(HideAndSeekGameUI::ClockText(c.time), c.text) << c.time;
}

TEST(HideRules, PatrolAreaIsCutRowByRow) {
    const Block map{{-20, 0, -40}, {20, 0, 40}, 40, 80};
    const std::vector<Block> cells = CutBlocks(map, 2, 4);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_FLOAT_EQ(cells[0].sizeX, 20);
    EXPECT_FLOAT_EQ(cells[0].sizeZ, 20);
    // Rows go along x, columns along z, rows outer.
    EXPECT_FLOAT_EQ(cells[1].bottomLeftPosition.x, -20);
    EXPECT_FLOAT_EQ(cells[1].bottomLeftPosition.z, -20);
    // Cell index is row * 4 + column, so cell 4 opens the second row, at x = -20 + 40 / 2 = 0.
    EXPECT_FLOAT_EQ(cells[4].bottomLeftPosition.x, 0);
    EXPECT_FLOAT_EQ(cells[7].topRightPosition.x, 20);
    EXPECT_FLOAT_EQ(cells[7].topRightPosition.z, 40);
    EXPECT_TRUE(CutBlocks(map, 0, 4).empty());
    EXPECT_TRUE(CutBlocks(map, 2, 0).empty());
}

} // namespace
} // namespace tenfold
