/*
 * Turns a day number into its daily reward and into the text on its tile. Both go through
 * ValidDailyDay, so the table lookup stays in range: day 8 becomes day 1 and reads index 0.
 */
#include "rewards/daily_reward.h"

#include <array>

#include "engine/core/text.h"

namespace tenfold {

int ValidDailyDay(int day) {
    return day >= 1 && day <= DAILY_DAYS ? day : 1;
}

DailyReward DailyRewardOf(int day) {
    static constexpr std::array<DailyReward, DAILY_DAYS> TABLE = {{
        {DailyKind::Coins, 50},
        {DailyKind::Spins, 3},
        {DailyKind::Coins, 100},
        {DailyKind::Coins, 150},
        {DailyKind::Boosters, 3},
        {DailyKind::Coins, 500},
        {DailyKind::BoostersAndPiggyBank, 10},
    }};
    return TABLE[static_cast<std::size_t>(ValidDailyDay(day) - 1)];
}

// Only plain coins go without the "x": day 1 reads "50", day 7 reads "x10".
std::string DailyTileText(int day) {
    const DailyReward reward = DailyRewardOf(day);
    return engine::text::Joined({reward.kind == DailyKind::Coins ? "" : "x", std::to_string(reward.amount)});
}

} // namespace tenfold
