/*
 * Reads and spends the stored count of free boosters, and composes the analytics event name for a
 * booster gained by an ad.
 */
#include "boosters/free_boosters.h"

#include <algorithm>

#include "shell/pre_consts.h"
#include "shell/prefs.h"

namespace tenfold {

int FreeBoosters() {
    // A negative stored value reads as 0, so TakeFreeBooster refuses and leaves the store
    // untouched.
    return std::max(Prefs::SAVEFREEBOOSTER(), 0);
}

bool TakeFreeBooster() {
    if (FreeBoosters() <= 0) return false;
    Prefs::AddSAVEFREEBOOSTER(-1);
    return true;
}

std::string AdRewardBoosterEvent(BoosterName booster, bool fromCard, int levelID, int day) {
    std::string event = PreConsts::FB_AD_REWARD_BOOSTER_;
    event += BoosterIdentifier(booster);
    event += fromCard ? "_BIG_" : "_SMALL_";
    event += PreConsts::LevelName(static_cast<Stages>(levelID));
    event += day < 9 ? "_00" : "_0";
    event += std::to_string(day);
    return event;
}

} // namespace tenfold
