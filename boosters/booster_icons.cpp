/*
 * Builds the default sprite names from the booster identifiers and looks icons up by enum value,
 * so a list's order must follow BoosterName.
 */
#include "boosters/booster_icons.h"

#include <cctype>

namespace tenfold {

std::vector<std::string> DefaultBoosterIcons() {
    std::vector<std::string> icons;
    for (int i = 0; i < BOOSTER_COUNT; ++i) {
        std::string name = "booster_";
        // SHOWPATH becomes "booster_showpath". The unsigned char cast is needed because tolower is
        // undefined for negative char values.
        for (char c : BoosterIdentifier(static_cast<BoosterName>(i)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        icons.push_back(std::move(name));
    }
    return icons;
}

std::string IconOf(const std::vector<std::string>& icons, BoosterName booster) {
    const auto index = static_cast<int>(booster);
    if (index < 0 || index >= static_cast<int>(icons.size())) return {};
    return icons[static_cast<std::size_t>(index)];
}

} // namespace tenfold
