/*
 * Checks the scene table and the path from app start to a level. Some tests register a GameContent
 * and load scenes by index or name, to see what is built and in which order. The others use
 * LaunchWorld, which starts at the first scene with chosen services and saved values, and they
 * time the steps up to the level. Scenes must be registered before one is loaded, and a load takes
 * effect on a later frame or through ProcessLoads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_query.h"
#include "shell/choose_game_scene.h"
#include "shell/game_scenes.h"
#include "shell/gamemanager.h"
#include "shell/minigame.h"
#include "startup_fixture.h"

using namespace tenfold;
using namespace engine::services;

namespace {
// Stores the saved values before it loads the start scene, so the launch reads them as a returning
// player's. With no level given the keys stay absent, which is how a fresh install looks. A
// savedShow of 0 also means nothing is stored.
struct LaunchWorld : StartupWorld {
    explicit LaunchWorld(ServicesConfig config = {}, std::optional<int> savedLevel = {}, int savedShow = 0)
        : StartupWorld(config) {
        if (savedLevel) store.SetInt("Save_Level", *savedLevel);
        if (savedShow) store.SetInt("Save_Level_Show", savedShow);
        RegisterGameScenes(world.scenes, {});
        world.scenes.LoadScene(START_SCENE_INDEX);
        world.scenes.ProcessLoads(); // the start scene is there before the first frame
    }
};
} // namespace

TEST(GameScenes, TheTableHoldsTheStartSceneTheTenLevelsInStageOrderAndLoading) {
    StartupWorld w;
    RegisterGameScenes(w.world.scenes, {});
    // One start scene, ten levels and Loading make 12. ChooseGameScene is found by name below but
    // is not part of this count.
    EXPECT_EQ(w.world.scenes.sceneCountInBuildSettings(), 12);
    EXPECT_TRUE(w.world.scenes.HasScene("InitScene"));
    EXPECT_TRUE(w.world.scenes.HasScene("Loading"));
    EXPECT_TRUE(w.world.scenes.HasScene("ChooseGameScene"));
    for (int index = 1; index <= 10; ++index) {
        w.world.scenes.LoadScene(index);
        w.world.Frame();
        ASSERT_EQ(w.activeBuildIndex(), index);
        auto* manager = w.world.FindObjectOfType<Gamemanager>();
        ASSERT_NE(manager, nullptr);
        // Build index 0 is not a level, so stages run one behind: index 4 holds stage 3.
        EXPECT_EQ(static_cast<int>(manager->levels), index - 1);
        EXPECT_EQ(w.activeName(), LevelSceneName(manager->levels));
    }
    w.world.scenes.LoadScene(LOADING_SCENE_INDEX);
    w.world.Frame();
    EXPECT_EQ(w.activeName(), "Loading");
}

TEST(GameScenes, ALevelSceneIsItsMinigameThenTheShellThenTheLevelPartsThenTheMinigamesDressing) {
    StartupWorld w;
    // The callbacks write here in the order they run, and that order is what the test compares.
    std::vector<std::string> calls;
    GameContent content;
    content.minigames.push_back({
        .stage = Stages::glass,
        .build =
            [&](engine::Scene&, Gamemanager& manager) {
                // The stage is read from the manager inside the callback, which shows that it is
                // already set when the minigame is built.
                calls.push_back("build " + std::to_string(static_cast<int>(manager.levels)));
            },
        .dressShell =
            [&](const ShellScene& shell) { calls.push_back(shell.gamePlay ? "dress" : "dress early"); },
        .autopilot = {},
    });
    // Level parts run for every level, whatever its minigame. The homeUI test shows whether the
    // shell was finished before the part ran.
    content.levelParts.push_back(
        [&](ShellScene& shell) { calls.push_back(shell.homeUI ? "part" : "early"); });
    RegisterGameScenes(w.world.scenes, std::move(content));
    w.world.scenes.LoadScene(LevelBuildIndex(Stages::glass));
    w.world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"build 3", "part", "dress"}));
    calls.clear();
    // The log was cleared first, so a leftover "build" or "dress" from the glass level cannot hide
    // a fault. A stage without an entry still gets its manager.
    w.world.scenes.LoadScene(LevelBuildIndex(Stages::candy)); // not in the table: shell and parts
    w.world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"part"}));
    EXPECT_NE(w.world.FindObjectOfType<Gamemanager>(), nullptr);
}

TEST(GameScenes, TheTableRegistersEachMinigamesAutopilot) {
    StartupWorld w;
    // Does nothing on a tick, because the test asks only whether an autopilot can be made.
    struct Idle final : LevelAutopilot {
        void Tick(AutopilotContext&) override {}
    };
    GameContent content;
    content.minigames.push_back(
        {.stage = Stages::marble, .build = {}, .dressShell = {}, .autopilot = [](AutopilotGoal) {
             return std::make_unique<Idle>();
         }});
    RegisterGameScenes(w.world.scenes, std::move(content));
    EXPECT_NE(MakeAutopilot(Stages::marble, AutopilotGoal::Win), nullptr);
    EXPECT_EQ(MakeAutopilot(Stages::paper, AutopilotGoal::Win), nullptr);
    // MakeAutopilot takes no world, so the registration is not tied to this one. Without this line
    // later tests would still find a marble autopilot.
    UnregisterAutopilot(Stages::marble);
}

TEST(GameScenes, TheChooserOffersThePracticeSceneOfEachMinigameInTheTableAndNoOther) {
    StartupWorld w;
    GameContent content;
    // Empty build and dressShell are allowed: the entry alone is enough for the practice scene to
    // exist and load.
    content.minigames.push_back({.stage = Stages::marble, .build = {}, .dressShell = {}, .autopilot = {}});
    content.minigames.push_back({.stage = Stages::glass, .build = {}, .dressShell = {}, .autopilot = {}});
    RegisterGameScenes(w.world.scenes, std::move(content));
    // Glass has no practice scene of the chooser; the four brawling games are not in this table.
    for (const char* name : {"Survival Game", "Bomb Game", "Jumping Game", "HideAndSeek Game"})
        EXPECT_FALSE(w.world.scenes.HasScene(name)) << name;
    ASSERT_TRUE(w.world.scenes.HasScene("Marble Game"));
    w.world.scenes.LoadScene(CHOOSE_GAME_SCENE);
    w.world.Frame();
    const struct {
        const char* button;
        bool offered;
    } cases[] = {{"survivalGame", false},
                 {"bombGame", false},
                 {"jumpingGame", false},
                 {"hideAndSeekGame", false},
                 {"marbleGame", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ui::IsInteractable(w.world, c.button), c.offered) << c.button;
        // The suffix and the interactable state must agree: an unavailable button is disabled and
        // marked, and an offered one is neither.
        EXPECT_EQ(engine::ui::TextOf(w.world, c.button)->ends_with("(SOON)"), !c.offered) << c.button;
    }
    w.world.FindObjectOfType<ChooseGameScene>()->OnMarbleClick();
    w.world.Frame();
    EXPECT_EQ(w.activeName(), "Marble Game");
    auto* manager = w.world.FindObjectOfType<Gamemanager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->levels, Stages::marble);
    // The practice flag tells this scene from the marble level of the main game, which has the
    // same stage.
    EXPECT_TRUE(manager->practice);
}

TEST(GameScenes, AFreshInstallOpensTheFirstLevelAfterStartLoadingAndTheAppOpenAd) {
    LaunchWorld w;
    EXPECT_EQ(w.activeName(), "InitScene");
    // The result counts from launch, not from the call. That is why the next expectation is 4 + 8
    // + 2 = 14 and not 10.
    EXPECT_NEAR(w.StepUntilActive(LOADING_SCENE_INDEX, 10), 4.0, 0.05);
    // Eight seconds of loading bar, then the two seconds of the ready app-open ad.
    EXPECT_NEAR(w.StepUntilActive(1, 15), 14.0, 0.1);
    EXPECT_EQ(w.analytics().Count("INTERNET_CHECK_TRUE_START"), 1);
    EXPECT_EQ(w.analytics().Count("INTERNET_CHECK_FALSE_START"), 0);
    // The default of -1 tells a missing key from a stored 1, so this shows that the launch wrote
    // the value.
    EXPECT_EQ(w.store.GetInt("Save_Level", -1), 1);
    EXPECT_EQ(w.store.GetInt("Save_Level_Show", -1), 1);
    ASSERT_TRUE(ManagerAds::ins);
    // The ads object sits in the kept scene, so it survives the loads between launch and level.
    EXPECT_EQ(ManagerAds::ins->gameObject().scene(), &w.world.scenes.keptScene());
    EXPECT_TRUE(engine::Log::RecentContains("Remote data loaded and ready"));
}

TEST(GameScenes, WithNoAppOpenAdTheLevelOpensWhenTheBarIsFull) {
    ServicesConfig config;
    config.ads.fill[static_cast<int>(AdFormat::AppOpen)] = false;
    LaunchWorld w(config);
    // The same path without the two seconds of the ad: 4 + 8 = 12.
    EXPECT_NEAR(w.StepUntilActive(1, 20), 12.0, 0.1);
}

TEST(GameScenes, AStoredLevelIsOpenedAndTheDayLeftAsStored) {
    // Two different numbers, so mixing up the level to open and the number to show would be
    // noticed.
    LaunchWorld w({}, 7, 23);
    EXPECT_GT(w.StepUntilActive(7, 20), 0);
    EXPECT_EQ(w.store.GetInt("Save_Level", -1), 7);
    EXPECT_EQ(w.store.GetInt("Save_Level_Show", -1), 23);
}

TEST(GameScenes, AConsentFormHoldsTheStartSceneUntilItIsDismissed) {
    ServicesConfig config;
    config.platform = PlatformKind::Android;
    config.consent.formRequired = true;
    config.consent.formSeconds = 5;
    LaunchWorld w(config);
    // The form comes before the usual wait and does not overlap it: 5 + 4 = 9.
    EXPECT_NEAR(w.StepUntilActive(LOADING_SCENE_INDEX, 15), 9.0, 0.1) << "five seconds of form, then four";
}
