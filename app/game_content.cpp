#include "app/game_content.h"

#include "boosters/booster_scene.h"
#include "minigames/marbles/marbles_minigame.h"
#include "minigames/red_light_green_light/red_light_minigame.h"
#include "rewards/reward_scene.h"

namespace tenfold {

GameContent TenfoldContent() {
    return {
        .minigames =
            {
                RedLightMinigame(),
                MarblesMinigame(),
            },
        .levelParts = {InstallRewards, InstallBoosters},
    };
}

} // namespace tenfold
