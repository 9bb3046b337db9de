/*
 * Checks the shell's small rules by calling them directly, without building a scene: when a daily
 * reward is due, how event names are padded, what the multiplier bar pays, how a weighted draw
 * maps to an index and how labels read. The larger tests walk a table of inputs and expected
 * results and print the row that failed. The rows sit on both sides of each limit, so a comparison
 * changed from inclusive to exclusive fails here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "shell/analytics_names.h"
#include "shell/daily_due.h"
#include "shell/multiplier_table.h"
#include "shell/shell_texts.h"
#include "shell/weighted_pick.h"

namespace tenfold {
namespace {

using engine::text::DateTime;

// The rule subtracts the claimed day of the month from today's: below 1 is not due, exactly 1
// continues the cycle, and more restarts it at day 1. From the 5th to the 7th gives 2, hence day 1
// although day 3 was the last one claimed.
TEST(DailyDueTest, ComparesOnlyTheDayOfTheMonth) {
    const DateTime on5th{2026, 3, 5, 23, 59};
    struct Case {
        const char* claimed;
        int lastDay;
        DateTime now;
        bool due;
        int day;
    } cases[] = {
        {"", 0, on5th, true, 1},                               // never claimed
        {"2026-03-05 23:59", 3, {2026, 3, 6, 0, 1}, true, 4},  // the next day goes on with the cycle
        {"2026-03-05 23:59", 3, {2026, 3, 7, 10, 0}, true, 1}, // a day missed restarts it
        {"2026-03-05 08:00", 3, on5th, false, 1},              // later the same day
        {"2026-03-05 23:59", 7, {2026, 3, 6, 9, 0}, true, 1},  // after day 7 comes day 1
        {"2026-03-31 12:00", 2, {2026, 4, 1, 9, 0}, false, 1}, // month boundary: 1 - 31 < 1
        {"2026-02-05 12:00", 2, {2026, 3, 5, 9, 0}, false, 1}, // a whole month later: 0
        {"2026-02-28 12:00", 2, {2026, 3, 1, 9, 0}, false, 1},
        {"2026-03-30 12:00", 2, {2026, 4, 1, 9, 0}, false, 1},
        {"2026-03-04 12:00", -4, on5th, true, 1}, // a negative stored day
        {"2026-03-04 12:00", 0, on5th, true, 1},
    };
    for (auto& c : cases) {
        auto offer = DailyDueTest(c.claimed, c.lastDay, c.now);
        EXPECT_EQ(offer.due, c.due) << c.claimed << " -> " << c.now.Format();
        // The day means something only for a due offer; the 1 in the other rows is a filler.
        if (c.due) {
            EXPECT_EQ(offer.day, c.day) << c.claimed << " -> " << c.now.Format();
        }
    }
}

// With the claim time unreadable, the stored day 4 is ignored too, so the offer is day 1 and not
// day 5.
TEST(DailyDueTest, AnUnreadableClaimTimeCountsAsNeverClaimed) {
    engine::Log::ClearRecent();
    auto offer = DailyDueTest("5/3/2026 11:00 PM", 4, {2026, 3, 6, 0, 1});
    EXPECT_TRUE(offer.due);
    EXPECT_EQ(offer.day, 1);
    EXPECT_TRUE(engine::Log::RecentContains("unreadable claim time"));
}

// The default threshold acts as 10: 9 gets "00" and 10 gets "0". A threshold of 9 moves that step
// down, so 9 becomes "09".
TEST(AnalyticsNames, DayPrefixTakesTwoZerosBelowItsThreshold) {
    EXPECT_EQ(LevelEvent("WIN_LEVEL_", 4), "WIN_LEVEL_004");
    EXPECT_EQ(LevelEvent("WIN_LEVEL_", 9), "WIN_LEVEL_009");
    EXPECT_EQ(LevelEvent("WIN_LEVEL_", 10), "WIN_LEVEL_010");
    EXPECT_EQ(LevelEvent("START_LEVEL_", 8, 9), "START_LEVEL_008");
    EXPECT_EQ(LevelEvent("START_LEVEL_", 9, 9), "START_LEVEL_09");
    EXPECT_EQ(LevelEvent("PLAY_LEVEL_", 123), "PLAY_LEVEL_0123");
}

// The 500 zone is not symmetric: it ends at 73 on the right but at -72.5 on the left. The limits
// at 216 and 360 are inclusive on both sides.
TEST(MultiplierTable, AmountsChangeExactlyAtTheZoneBoundaries) {
    struct Case {
        float x;
        int amount;
    } cases[] = {{0, 500},   {73, 500},      {73.01f, 300}, {-72.5f, 500},   {-72.51f, 300}, {-73, 300},
                 {216, 300}, {216.01f, 200}, {-216, 300},   {-216.01f, 200}, {360, 200},     {-360, 200}};
    for (auto c : cases) {
        EXPECT_EQ(MultiplierAmount(c.x, false), c.amount) << c.x;
        EXPECT_EQ(MultiplierAmount(c.x, true), c.amount * 2) << c.x;
    }
    EXPECT_EQ(MultiplierAmount(360.5f, false), std::nullopt);
    EXPECT_EQ(MultiplierAmount(-361, true), std::nullopt);
}

// A draw belongs to the first segment whose running total is at least r. The totals are 23, 33,
// 56, 57, 65, 89, 99 and 100, so the last segment would need a draw of 100, while the ranges end
// at 99.
TEST(WeightedPick, FollowsTheWheelTableIncludingItsUnreachableLastSegment) {
    const std::vector<int> rates{23, 10, 23, 1, 8, 24, 10, 1};
    struct Range {
        int from, to, index;
    } ranges[] = {{0, 23, 0}, {24, 33, 1}, {34, 56, 2}, {57, 57, 3}, {58, 65, 4}, {66, 89, 5}, {90, 99, 6}};
    for (auto range : ranges)
        for (int r = range.from; r <= range.to; ++r) EXPECT_EQ(WeightedPick(rates, r), range.index) << r;
}

TEST(WeightedPick, EmptyGivesMinusOneAndAllZeroGivesTheFirst) {
    engine::Random random(3);
    EXPECT_EQ(WeightedPick(std::vector<int>{}, random), -1);
    EXPECT_EQ(WeightedPick(std::vector<int>{0, 0}, random), 0);
    const std::vector<int> rates{23, 10, 23, 1, 8, 24, 10, 1};
    // The random overload must keep to the same draws, so index 7 may not turn up here either.
    for (int i = 0; i < 2000; ++i) EXPECT_NE(WeightedPick(rates, random), 7);
}

TEST(ShellTexts, FormatTheLabelsAsShown) {
    EXPECT_EQ(DayText(12), "DAY 12");
    EXPECT_EQ(FreeSpinLabel(299), "Free spin: 04:59");
    EXPECT_EQ(FreeSpinLabel(60), "Free spin: 01:00");
    // Whole hours are dropped: 3605 seconds leave 0 minutes and 5 seconds.
    EXPECT_EQ(FreeSpinLabel(3600 + 5), "Free spin: 00:05");
    EXPECT_EQ(CountdownText(3), "Game start in <color=\"red\"><size=60>3</size></color> second");
}

} // namespace
} // namespace tenfold
