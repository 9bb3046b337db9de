#include "app/game_content.h"

#include "boosters/booster_scene.h"
#include "minigames/bomb_tag/bomb_tag_minigame.h"
#include "minigames/red_light_green_light/red_light_minigame.h"
#include "rewards/reward_scene.h"

namespace tenfold {

GameContent TenfoldContent() {
    return {
        .minigames =
            {
                RedLightMinigame(),
                BombTagMinigame(),
            },
        .levelParts = {InstallRewards, InstallBoosters},
    };
}

} // namespace tenfold
