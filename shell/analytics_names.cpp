/*
 * Builds an event name by threshold, not width, so day 100 gives "0100".
 */
#include "shell/analytics_names.h"

namespace tenfold {

std::string LevelEvent(std::string_view base, int day, int doubleZeroBelow) {
    std::string name(base);
    name += day < doubleZeroBelow ? "00" : "0";
    name += std::to_string(day);
    return name;
}

} // namespace tenfold
