/*
 * Puts the build's content into one table, returned by value. The minigame entries are made by
 * calling their functions right here, while the level and start parts are handed over as functions
 * for whoever builds a scene to call. Nothing is installed in a scene by making the table.
 */
#include "app/game_content.h"

#include "audio/audio_manager_builder.h"
#include "boosters/booster_scene.h"
#include "minigames/bomb_tag/bomb_tag_minigame.h"
#include "minigames/candy_carving/candy_carving_minigame.h"
#include "minigames/glass_bridge/glass_bridge_minigame.h"
#include "minigames/hide_and_seek/hide_and_seek_minigame.h"
#include "minigames/marbles/marbles_minigame.h"
#include "minigames/paper_flipping/paper_minigame.h"
#include "minigames/plate_jumping/plate_jumping_minigame.h"
#include "minigames/red_light_green_light/red_light_minigame.h"
#include "minigames/survival/survival_minigame.h"
#include "minigames/tug_of_war/tug_of_war_minigame.h"
#include "rewards/reward_scene.h"

namespace tenfold {

// BuildAudioManager takes a world, not a scene, so the start part wraps it in a lambda that passes
// on the scene's world.
GameContent TenfoldContent() {
    return {
        .minigames =
            {
                RedLightMinigame(),
                CandyCarvingMinigame(),
                TugOfWarMinigame(),
                GlassBridgeMinigame(),
                PaperMinigame(),
                MarblesMinigame(),
                BombTagMinigame(),
                PlateJumpingMinigame(),
                HideAndSeekMinigame(),
                SurvivalMinigame(),
            },
        .levelParts = {InstallRewards, InstallBoosters},
        .startParts = {[](engine::Scene& scene) { BuildAudioManager(scene.world()); }},
    };
}

} // namespace tenfold
