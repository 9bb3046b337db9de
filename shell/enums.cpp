/*
 * Turns a screen value into its name by indexing a table, whose order must therefore follow the
 * enum's numbers.
 */
#include "shell/enums.h"

#include <array>

namespace tenfold {

std::string_view ToString(MenuUI screen) {
    static constexpr std::array<std::string_view, 16> NAMES = {
        "None",     "HomeUI", "GamePlay", "Green",  "Pull",  "Bomb",   "HideAndSeek", "Jumping",
        "Survival", "Marble", "Paper",    "SpinUI", "WinUI", "LoseUI", "ShopSkinUI",  "Daily",
    };
    // A negative value becomes a huge unsigned index, so the single upper-bound check below
    // catches values on both sides of the range.
    auto index = static_cast<std::size_t>(static_cast<std::int32_t>(screen));
    return index < NAMES.size() ? NAMES[index] : NAMES[0];
}

} // namespace tenfold
