#pragma once
// The sixteen boosters, their display names and descriptions, and the pair each minigame
// offers. A booster switched on travels on the event bus's "Booster" topic as a
// `BoosterName` value; read it back with BoosterFromPayload, which refuses anything else.
#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "shell/enums.h"

namespace tenfold {

enum class BoosterName : std::int32_t {
    SHIELD = 0,
    SPEED = 1,
    SHOW = 2,
    REVIVE = 3,
    FLASH = 4,
    EXTRATIME = 5,
    SLOWDOWN = 6,
    LICK = 7,
    POWERUP = 8,
    FREEZE = 9,
    SHOWPATH = 10,
    DOUBLESTEP = 11,
    BLACKHOLE = 12,
    MARBLES = 13,
    STUNSOLDIER = 14,
    MASTERPAPER = 15,
};

inline constexpr int BOOSTER_COUNT = 16;

struct BoosterDescription {
    BoosterDescription() = delete;
    // Filled once; the cards show the display names, nothing reads the descriptions.
    static const std::map<BoosterName, std::string> nameDicts;
    static const std::map<BoosterName, std::string> dicts;
};

// The identifier as written in the enumeration ("SHOWPATH"), as analytics events spell it;
// "UNKNOWN" for a value outside it.
std::string_view BoosterIdentifier(BoosterName booster);
// The display name ("Show Path"); empty for a value outside the enumeration.
std::string DisplayName(BoosterName booster);

// The two boosters a minigame offers, in the order its offer adds them.
std::array<BoosterName, 2> OfferedBoosters(Stages stage);

// The booster a "Booster" notification carries, or none for any other payload.
std::optional<BoosterName> BoosterFromPayload(const std::any& data);

} // namespace tenfold
