/*
 * Packs the scene builder, the panel dressing and the autopilot factory into one table entry; the
 * build callback copies the settings, so it can run after this function returns.
 */
#include "minigames/bomb_tag/bomb_tag_minigame.h"

#include <memory>

#include "minigames/bomb_tag/bomb_tag_autopilot.h"

namespace tenfold {

Minigame BombTagMinigame(BombTagSettings settings) {
    return {
        .stage = Stages::bomb,
        .build = [settings](engine::Scene& scene,
                            Gamemanager& manager) { BuildBombTag(scene, manager, settings); },
        .dressShell = DressBombTagPanel,
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<BombTagAutopilot>(goal); },
    };
}

} // namespace tenfold
