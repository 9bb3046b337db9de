#include "app/game_content.h"

#include "audio/audio_manager_builder.h"
#include "boosters/booster_scene.h"
#include "minigames/candy_carving/candy_carving_minigame.h"
#include "minigames/red_light_green_light/red_light_minigame.h"
#include "minigames/survival/survival_minigame.h"
#include "minigames/tug_of_war/tug_of_war_minigame.h"
#include "rewards/reward_scene.h"

namespace tenfold {

GameContent TenfoldContent() {
    return {
        .minigames =
            {
                RedLightMinigame(),
                CandyCarvingMinigame(),
                TugOfWarMinigame(),
                SurvivalMinigame(),
            },
        .levelParts = {InstallRewards, InstallBoosters},
        .startParts = {[](engine::Scene& scene) { BuildAudioManager(scene.world()); }},
    };
}

} // namespace tenfold
