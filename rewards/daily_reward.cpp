#include "rewards/daily_reward.h"

#include <algorithm>
#include <array>

namespace tenfold {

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
    return TABLE[static_cast<std::size_t>(std::clamp(day, 1, DAILY_DAYS) - 1)];
}

std::string DailyTileText(int day) {
    const DailyReward reward = DailyRewardOf(day);
    return reward.kind == DailyKind::Coins ? std::to_string(reward.amount)
                                           : "x" + std::to_string(reward.amount);
}

} // namespace tenfold
