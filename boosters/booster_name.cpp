/*
 * Holds the booster texts and the pair offered for each stage, and turns untyped event payloads
 * back into boosters. Names and descriptions are maps keyed by booster, while identifiers sit in
 * an array indexed by enum value. Values outside the enumeration get a fallback instead of an
 * exception.
 */
#include "boosters/booster_name.h"

namespace tenfold {

// Display text may differ from the identifier: MARBLES is shown as "Double Up". The map is built
// during static initialisation, so static initialisers in other source files must not rely on it.
const std::map<BoosterName, std::string> BoosterDescription::nameDicts = {
    {BoosterName::SHIELD, "Shield"},
    {BoosterName::SPEED, "Speed Up"},
    {BoosterName::SHOW, "Show"},
    {BoosterName::REVIVE, "Revive"},
    {BoosterName::FLASH, "Flash"},
    {BoosterName::EXTRATIME, "Extra Time"},
    {BoosterName::SLOWDOWN, "Slow Down"},
    {BoosterName::LICK, "Lick"},
    {BoosterName::POWERUP, "Power Up"},
    {BoosterName::FREEZE, "Freeze"},
    {BoosterName::SHOWPATH, "Show Path"},
    {BoosterName::DOUBLESTEP, "Double Step"},
    {BoosterName::BLACKHOLE, "Black Hole"},
    {BoosterName::MARBLES, "Double Up"},
    {BoosterName::STUNSOLDIER, "Obscure Soldier"},
    {BoosterName::MASTERPAPER, "Paper Master"},
};

const std::map<BoosterName, std::string> BoosterDescription::dicts = {
    {BoosterName::SHIELD, "Protect player from enemy attack 1 time."},
    {BoosterName::SPEED, "Player moving faster 200%."},
    {BoosterName::SHOW, "Show all images in remember time."},
    {BoosterName::REVIVE, "You have an extra life, revived after death."},
    {BoosterName::FLASH, "Escape from boss 1 time."},
    {BoosterName::EXTRATIME, "Increase game time by 60 seconds."},
    {BoosterName::SLOWDOWN, "Reduces the puppet's rotation speed by 2 times."},
    {BoosterName::LICK, "Merge nearby pieces together."},
    {BoosterName::POWERUP, "Increases the player's traction by 2 times."},
    {BoosterName::FREEZE, "The opponent's pull is weaker."},
    {BoosterName::SHOWPATH, "Show full path for 10 seconds."},
    {BoosterName::DOUBLESTEP, "Jump double,second jump always true."},
    {BoosterName::BLACKHOLE, "Holes attract nearby marble."},
    {BoosterName::MARBLES, "Double the number of marbles."},
    {BoosterName::STUNSOLDIER, "Soldier becomes dizzy."},
    {BoosterName::MASTERPAPER, "You are master, make 3 next round win."},
};

// Position is the enum value, so the order must match BoosterName: index 10 is SHOWPATH. Surplus
// entries fail to compile, but a missing one would leave an empty view at the end and shift those
// after the gap.
static constexpr std::array<std::string_view, BOOSTER_COUNT> IDENTIFIERS = {
    "SHIELD",  "SPEED",  "SHOW",     "REVIVE",     "FLASH",     "EXTRATIME", "SLOWDOWN",    "LICK",
    "POWERUP", "FREEZE", "SHOWPATH", "DOUBLESTEP", "BLACKHOLE", "MARBLES",   "STUNSOLDIER", "MASTERPAPER",
};

// The range is tested before indexing, so a value such as 16 or -1 yields "UNKNOWN" and never
// reads past the array.
std::string_view BoosterIdentifier(BoosterName booster) {
    const auto index = static_cast<std::int32_t>(booster);
    return index >= 0 && index < BOOSTER_COUNT ? IDENTIFIERS[static_cast<std::size_t>(index)] : "UNKNOWN";
}

std::string DisplayName(BoosterName booster) {
    // Uses find because nameDicts is const, which rules out operator[], and at() would throw for
    // an unknown booster.
    auto found = BoosterDescription::nameDicts.find(booster);
    return found == BoosterDescription::nameDicts.end() ? std::string() : found->second;
}

std::array<BoosterName, 2> OfferedBoosters(Stages stage) {
    using B = BoosterName;
    // There is no default case, which lets compilers warn when a new stage is left out. A value
    // that matches no case drops to the final return and gets the same pair as green.
    switch (stage) {
    case Stages::green:
        return {B::SLOWDOWN, B::EXTRATIME};
    case Stages::candy:
        return {B::LICK, B::EXTRATIME};
    case Stages::pull:
        return {B::FREEZE, B::POWERUP};
    case Stages::glass:
        return {B::SHOWPATH, B::DOUBLESTEP};
    case Stages::bomb:
        return {B::REVIVE, B::SPEED};
    case Stages::survival:
        return {B::SHIELD, B::SPEED};
    case Stages::jumping:
        return {B::SHOW, B::SPEED};
    case Stages::hideandseek:
        return {B::FLASH, B::SPEED};
    case Stages::marble:
        return {B::MARBLES, B::BLACKHOLE};
    case Stages::paper:
        return {B::STUNSOLDIER, B::MASTERPAPER};
    }
    return {B::SLOWDOWN, B::EXTRATIME};
}

std::optional<BoosterName> BoosterFromPayload(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly, so a plain int 3 is refused although REVIVE has that value.
    const BoosterName* booster = std::any_cast<BoosterName>(&data);
    if (!booster) return std::nullopt;
    const auto index = static_cast<std::int32_t>(*booster);
    // The right type is not enough, since an enum with a fixed underlying type can hold any int32
    // value; a cast from 16 is turned away here.
    if (index < 0 || index >= BOOSTER_COUNT) return std::nullopt;
    return *booster;
}

} // namespace tenfold
