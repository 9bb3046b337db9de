#pragma once
// The seven days of the daily reward. `c` is 1 for a plain claim and 2 for a doubled one;
// day 7's piggy bank is paid whole, never doubled.
#include <string>

namespace tenfold {

inline constexpr int DAILY_DAYS = 7;
inline constexpr int DAILY_PIGGY_BANK_BONUS = 1000; // added to the piggy bank by every claim

enum class DailyKind { Coins, Spins, Boosters, BoostersAndPiggyBank };

struct DailyReward {
    DailyKind kind = DailyKind::Coins;
    int amount = 0; // of a plain claim
};

// `day` when it is a day of the cycle, else 1: a bad day starts the cycle again.
int ValidDailyDay(int day);
// The reward of ValidDailyDay(day).
DailyReward DailyRewardOf(int day);
// What a tile says about its day: "50", "x3".
std::string DailyTileText(int day);

} // namespace tenfold
