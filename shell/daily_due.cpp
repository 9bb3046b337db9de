#include "shell/daily_due.h"

#include <string>

#include "engine/core/log.h"

namespace tenfold {

DailyOffer DailyDueTest(std::string_view lastClaim, int lastDay, const engine::text::DateTime& now) {
    if (lastClaim.empty()) return {true, 1};
    auto claimed = engine::text::DateTime::Parse(lastClaim);
    if (!claimed) {
        // A damaged claim time must not leave every level scene without a screen.
        engine::Log::Warning("daily reward: unreadable claim time \"" + std::string(lastClaim) +
                             "\", treated as never claimed");
        return {true, 1};
    }
    const int d = now.day - claimed->day;
    if (d < 1) return {false, 1};
    if (d >= 2) return {true, 1};
    int day = lastDay > DAILY_CYCLE_DAYS - 1 ? 1 : lastDay + 1;
    if (day < 1 || day > DAILY_CYCLE_DAYS) day = 1; // a negative stored day would index no tile
    return {true, day};
}

} // namespace tenfold
