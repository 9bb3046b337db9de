#pragma once
// The free booster switch-ons shared by every booster and minigame, and the analytics event
// of one paid for by an ad. The count is read from the store at every use: the daily reward
// adds to it behind the cards' backs, and a count remembered from an earlier read could
// spend one booster twice or drive the store below zero.
#include <string>

#include "boosters/booster_name.h"

namespace tenfold {

// `SAVEFREEBOOSTER`, never below 0.
int FreeBoosters();
// Uses one when the store holds one; false (and nothing written) otherwise.
bool TakeFreeBooster();

// "AD_REWARD_BOOSTER_" + identifier + "_BIG_" (a card) or "_SMALL_" (the in-game bar) +
// the level name of `levelID` + "_00" below day 9, else "_0", + the day.
std::string AdRewardBoosterEvent(BoosterName booster, bool fromCard, int levelID, int day);

} // namespace tenfold
