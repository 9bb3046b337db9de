/*
 * Tests the bridge's rules as plain functions, without a scene: the shape for a level, the show
 * time for each row and the random choice of the safe path.
 */
#include "minigames/glass_bridge/glass_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tenfold {
namespace {

TEST(GlassRules, TheLevelCounterSetsRowsAndColumns) {
    struct Case {
        int level, rows, columns;
    };
    // Levels below 1 come from a tampered store and play as level 1.
    for (Case c : {Case{-3, 6, 2}, Case{0, 6, 2}, Case{1, 6, 2}, Case{2, 8, 2}, Case{3, 10, 2}, Case{4, 6, 3},
                   Case{5, 8, 3}, Case{6, 10, 3}, Case{7, 12, 3}, Case{12, 12, 3}, Case{40, 12, 3}}) {
        const BridgeShape shape = BridgeFor(c.level);
        EXPECT_EQ(shape.rows, c.rows) << "level " << c.level;
        EXPECT_EQ(shape.columns, c.columns) << "level " << c.level;
    }
}

TEST(GlassRules, EachRowOfTheShowIsShorterByLevelDownToATenth) {
    // Each level takes off 0.05 s, from 0.55 at level 1 to 0.1 at level 10. Level 12 would come to
    // 0, so the lower limit holds it at 0.1.
    EXPECT_FLOAT_EQ(ShowSeconds(1), 0.55f);
    EXPECT_FLOAT_EQ(ShowSeconds(4), 0.4f);
    EXPECT_NEAR(ShowSeconds(10), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(ShowSeconds(12), 0.1f);
    EXPECT_FLOAT_EQ(ShowSeconds(0), 0.55f);
}

TEST(GlassRules, TheSafeChainStepsOnlyToNeighboursAndUsesColumnTwoFromLevelFive) {
    for (int level : {1, 2, 4, 5, 12}) {
        // Gathered over all seeds of a level, since a single chain may miss column 2 by chance.
        bool usedTwo = false;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            engine::Random random(seed);
            const std::vector<int> chain = DrawSafeChain(random, 12, level);
            ASSERT_EQ(chain.size(), 12u);
            // The first safe panel is also bound by the neighbour rule, counted from the middle
            // column.
            int prev = 1;
            for (int column : chain) {
                EXPECT_LE(std::abs(column - prev), 1) << "level " << level << " seed " << seed;
                EXPECT_GE(column, 0);
                EXPECT_LE(column, 2);
                usedTwo = usedTwo || column == 2;
                prev = column;
            }
        }
        // Works both ways: below level 5 column 2 must never appear, and from level 5 it must
        // appear at least once.
        EXPECT_EQ(usedTwo, level >= 5) << "level " << level;
    }
}

} // namespace
} // namespace tenfold
