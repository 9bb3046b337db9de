/*
 * Checks how the bridge is built for each level and when its panels light up, in the opening show
 * and under the show-path booster. Each test builds a GlassWorld, moves simulated time to a chosen
 * moment and reads which panels wear the green material. Moments in the show are reached by
 * stepping to the target minus now(), counted from readyAt, so rounding in earlier steps does not
 * add up. Limits are tested in pairs, one look just before the moment and one just after.
 */
#include <gtest/gtest.h>

#include "tests/minigames/glass_bridge/glass_fixture.h"

namespace tenfold {
namespace {

using glass_test::GlassWorld;

struct BridgeCase {
    int level, rows, columns;
    const char* camera;
};

struct BridgeByLevel : ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeByLevel, RowsColumnsCameraAndTheEndPlatformFollowTheLevel) {
    const BridgeCase c = GetParam();
    GlassWorld w(c.level);
    glassCntrl& bridge = w.bridge();
    // The final row is kept apart in glassFinals, so level 1 with 6 rows has 5 entries here and 1
    // there. Row() covers both, which is why the loop below can run to c.rows.
    ASSERT_EQ(bridge.glassBoxes.size(), static_cast<std::size_t>(c.rows - 1));
    ASSERT_EQ(bridge.glassFinals.size(), 1u);
    EXPECT_EQ(w.builder->numberGlass, c.rows);
    EXPECT_EQ(w.builder->numberRay, c.columns);
    for (int row = 0; row < c.rows; ++row) {
        const GlassBox& box = *bridge.Row(row);
        // This must stop the test on a wrong size, because Panel() indexes the row with at(),
        // which throws past the end.
        ASSERT_EQ(box.glass.size(), static_cast<std::size_t>(c.columns));
        for (int column = 0; column < c.columns; ++column) {
            engine::GameObject* panel = w.Panel(row, column);
            EXPECT_TRUE(panel->CompareTag(PreConsts::TAG_BREAK)); // nothing holds before the path is drawn
            // Rows lie one jump apart, columns from -x to +x.
            EXPECT_NEAR(panel->transform().position().z, 5.3f * static_cast<float>(row + 1), 1e-3f);
            // Column 0 has no left neighbour. The strict comparison for the others proves that x
            // rises with the column index.
            if (column > 0) {
                EXPECT_GT(panel->transform().position().x,
                          w.Panel(row, column - 1)->transform().position().x);
            }
        }
    }
    // A three-column bridge has one TripleGlass for each row, so level 4 expects 6, and a
    // two-column bridge has none.
    EXPECT_EQ(w.world.FindObjectsOfType<TripleGlass>().size(),
              c.columns == 3 ? static_cast<std::size_t>(c.rows) : 0u);
    EXPECT_TRUE(w.world.Find(c.camera));
    // The other camera must be absent, not just unused. The std::string makes this a comparison of
    // text; two const char* would compare addresses.
    EXPECT_FALSE(w.world.Find(std::string(c.camera) == "cam2" ? "cam3" : "cam2"));
    // The end platform lies one row past the final row.
    const float finalZ = w.Panel(c.rows - 1, 0)->transform().position().z;
    EXPECT_NEAR(w.builder->endTf->transform().position().z, finalZ + 5.3f, 1e-3f);
}

// Level 0 gets the shape of level 1, and levels 7 and 12 share the 12-row limit. The level becomes
// part of the test name, so each must be different and none negative, since a minus sign is not
// allowed there.
INSTANTIATE_TEST_SUITE_P(GlassBridge, BridgeByLevel,
                         ::testing::Values(BridgeCase{1, 6, 2, "cam2"}, BridgeCase{3, 10, 2, "cam2"},
                                           BridgeCase{4, 6, 3, "cam3"}, BridgeCase{7, 12, 3, "cam3"},
                                           BridgeCase{12, 12, 3, "cam3"}, BridgeCase{0, 6, 2, "cam2"}),
                         [](const auto& named) { return "Level" + std::to_string(named.param.level); });

// Which panels of the bridge are lit green.
static std::vector<std::pair<int, int>> LitPanels(GlassWorld& w) {
    // Filled by row and then by column, so the result has a fixed order and can be compared
    // directly with an expected list.
    std::vector<std::pair<int, int>> lit;
    for (int row = 0; row < w.bridge().RowCount(); ++row)
        for (int column = 0; column < static_cast<int>(w.bridge().Row(row)->glass.size()); ++column)
            if (w.Lit(row, column)) lit.emplace_back(row, column);
    return lit;
}

struct ShowCase {
    int level;
    // Seconds that each row's safe panel stays lit.
    double perRow;
};

struct OpeningShow : ::testing::TestWithParam<ShowCase> {};

TEST_P(OpeningShow, LightsEachSafePanelInTurnForItsTimeThenTheShowIsComplete) {
    const ShowCase c = GetParam();
    GlassWorld w(c.level);
    w.Play();
    glassCntrl& bridge = w.bridge();
    const int rows = bridge.RowCount();
    ASSERT_EQ(bridge.listResultGlassBox.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(bridge.finalResult, bridge.listResultGlassBox.back());
    for (int row = 0; row < rows; ++row) {
        // Looks at the middle of the row's slot: on level 1, row 2 is read 0.55 * 2.5 = 1.375 s
        // after readyAt. Half a slot on either side keeps frame length from mattering, even with
        // the 0.1 s slots of level 12.
        w.world.Step(w.readyAt + c.perRow * (row + 0.5) - w.now());
        // Comparing the whole list also proves that the previous row's panel has gone dark again.
        ASSERT_EQ(LitPanels(w), (std::vector<std::pair<int, int>>{{row, bridge.SafeColumn(row)}}))
            << "row " << row;
        EXPECT_NEAR(bridge.waitingTime, c.perRow, 1e-5);
    }
    const double whole = c.perRow * rows;
    // Looks 0.02 s before the end and then 0.02 s after it, which for level 1 is 3.28 s and 3.32
    // s.
    w.world.Step(w.readyAt + whole - 0.02 - w.now());
    EXPECT_FALSE(bridge.showPathComplete);
    w.world.Step(0.04);
    EXPECT_TRUE(bridge.showPathComplete);
    EXPECT_TRUE(LitPanels(w).empty());
    // The lit panels were made to hold: the path's rows "Untagged", its last panel "Final".
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < static_cast<int>(bridge.Row(row)->glass.size()); ++column) {
            // The column is tested first, so the wrong panels of the final row still expect the
            // break tag and only its safe panel expects the final one.
            const char* tag = column != bridge.SafeColumn(row) ? PreConsts::TAG_BREAK
                              : row == rows - 1                ? PreConsts::TAG_FINAL
                                                               : PreConsts::TAG_UNTAGGED;
            EXPECT_TRUE(w.Panel(row, column)->CompareTag(tag)) << row << "," << column;
        }
}

// Level 1: 3.3 s for the whole show; level 4 three columns; level 12 a tenth of a second a row.
INSTANTIATE_TEST_SUITE_P(GlassBridge, OpeningShow,
                         ::testing::Values(ShowCase{1, 0.55}, ShowCase{4, 0.4}, ShowCase{12, 0.1}),
                         [](const auto& named) { return "Level" + std::to_string(named.param.level); });

TEST(GlassPath, LevelFourNeverMakesColumnTwoSafe) {
    // The path is drawn at random, so one seed would prove little. Level 4 does have a third
    // column, but a safe one there is first allowed at level 5.
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        GlassWorld w(4, seed);
        w.Play();
        for (int column : w.bridge().listResultGlassBox) EXPECT_LT(column, 2) << "seed " << seed;
    }
}

TEST(GlassPath, JumpingIsAllowedHalfASecondAfterTheLevelOpens) {
    GlassWorld w;
    w.Play();
    // The two looks fall at 0.48 s and 0.52 s, on either side of the half second.
    w.world.Step(0.48);
    EXPECT_FALSE(w.bridge().startGame);
    w.world.Step(0.04);
    EXPECT_TRUE(w.bridge().startGame);
}

TEST(ShowPathBooster, BoughtBeforePlayLightsTheWholePathFourSecondsInForTenSeconds) {
    GlassWorld w;
    w.Booster(BoosterName::SHOWPATH); // the offer card on the home screen
    EXPECT_TRUE(w.bridge().boostShowPath);
    w.Play();
    const int rows = w.bridge().RowCount();
    w.world.Step(w.readyAt + 3.95 - w.now());
    EXPECT_TRUE(LitPanels(w).empty()); // the opening show (3.3 s) is over, the booster not yet due
    w.world.Step(0.1);
    EXPECT_EQ(LitPanels(w).size(), static_cast<std::size_t>(rows));
    EXPECT_FALSE(w.bridge().cameraBrain->enabled());
    // The path lights at 4 s and was seen lit at 4.05 s. This look is at 13.95 s and the next at
    // 14.05 s, around the end at 14 s.
    w.world.Step(9.9);
    EXPECT_EQ(LitPanels(w).size(), static_cast<std::size_t>(rows));
    w.world.Step(0.1);
    EXPECT_TRUE(LitPanels(w).empty());
}

TEST(ShowPathBooster, TakenDuringTheOpeningShowWaitsForItToFinish) {
    GlassWorld w(3); // ten rows of 0.45 s
    w.Play();
    w.world.Step(1.0);
    w.Booster(BoosterName::SHOWPATH);
    EXPECT_EQ(LitPanels(w).size(), 1u);
    // Ten rows of 0.45 s end at 4.5 s. At 4.45 s the booster must still be waiting, and at 4.55 s
    // all ten panels are lit.
    w.world.Step(w.readyAt + 4.45 - w.now());
    EXPECT_EQ(LitPanels(w).size(), 1u); // the show's last row
    w.world.Step(0.1);
    EXPECT_EQ(LitPanels(w).size(), 10u);
    // A second switch-on lights nothing more and does not cut the ten seconds short.
    w.Booster(BoosterName::SHOWPATH);
    // Lit since 4.5 s, the path is due to go dark at 14.5 s. The looks here are at 14.35 s and
    // 14.65 s.
    w.world.Step(9.8);
    EXPECT_EQ(LitPanels(w).size(), 10u);
    w.world.Step(0.3);
    EXPECT_TRUE(LitPanels(w).empty());
}

} // namespace
} // namespace tenfold
