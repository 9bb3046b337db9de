#pragma once
// The booster icons by `BoosterName` value, a sprite name each; scenes may give their own.
#include <string>
#include <vector>

#include "boosters/booster_name.h"

namespace tenfold {

std::vector<std::string> DefaultBoosterIcons();
// `icons[booster]`, or empty when the list is too short for it.
std::string IconOf(const std::vector<std::string>& icons, BoosterName booster);

} // namespace tenfold
