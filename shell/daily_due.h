#pragma once
// Whether the daily reward is offered when a level scene opens, and which day of the
// seven-day cycle. Only the day-of-month numbers are compared: a claim on the 31st
// followed by a visit on the 1st offers nothing that day, and that is how the game has
// always behaved.
#include <string_view>

#include "engine/core/text.h"

namespace tenfold {

inline constexpr int DAILY_CYCLE_DAYS = 7;

struct DailyOffer {
    bool due = false; // false: the home screen opens instead
    int day = 1;      // 1..7 when due
};

// `lastClaim` is the stored "yyyy-MM-dd HH:mm" of the last claim (empty: never claimed),
// `lastDay` the cycle day claimed then.
DailyOffer DailyDueTest(std::string_view lastClaim, int lastDay, const engine::text::DateTime& now);

} // namespace tenfold
