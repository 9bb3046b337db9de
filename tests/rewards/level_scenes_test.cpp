/*
 * Opens the ten level scenes one after another in a single world and checks that each starts on
 * the daily reward and has its skins, spin and shop screens and booster cards. Settings live in an
 * in-memory store, bound before any scene loads.
 */
#include <gtest/gtest.h>

#include "app/game_content.h"
#include "boosters/booster_name.h"
#include "engine/scene/test_world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_query.h"
#include "rewards/skin_table.h"
#include "shell/game_scenes.h"
#include "shell/gamemanager.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold {
namespace {

TEST(LevelScenes, EveryLevelOfTheGameOpensOnTheDailyRewardWithItsSkinsAndBoosters) {
    engine::TestWorld world;
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    Prefs::Bind(&store);
    world.System<engine::services::PlatformServices>().Configure({});
    RegisterGameScenes(world.scenes, TenfoldContent());
    for (int index = 1; index <= 10; ++index) {
        // Written before the load, because the scene decides on opening whether the daily reward
        // is shown.
        Prefs::SetSAVETIMEDAILY("");
        world.scenes.LoadScene(index);
        world.Frames(2);
        EXPECT_TRUE(engine::ui::IsVisible(world, "PopUpDaily")) << index;
        EXPECT_EQ(Gamemanager::ins->dataSkins.size(), SkinTable().size()) << index;
        EXPECT_TRUE(UIManager::ins->spinUI && UIManager::ins->shopSkinUI) << index;
        // Leaves by the back button without claiming, which uncovers the home screen where the
        // booster cards are.
        ASSERT_TRUE(engine::ui::Tap(world, "PopUpDaily/backButton")) << index;
        world.Frames(2);
        for (BoosterName booster : OfferedBoosters(Gamemanager::ins->levels)) {
            const std::string card = std::string(BoosterIdentifier(booster)) + "/adsButton";
            EXPECT_TRUE(engine::ui::IsVisible(world, card)) << index << " " << card;
        }
    }
    // Prefs was given a pointer to the local store, so it has to let go before the store is
    // destroyed.
    Prefs::Bind(nullptr);
}

} // namespace
} // namespace tenfold
