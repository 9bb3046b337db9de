#include "shell/game_scenes.h"

#include "ads/config_remote.h"
#include "ads/manager_ads.h"
#include "audio/audio_manager_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "shell/choose_game_scene.h"
#include "shell/gamemanager.h"
#include "shell/init_scene.h"
#include "shell/level_cycle.h"
#include "shell/levelloader.h"
#include "shell/loading_icon.h"
#include "shell/shell_scene.h"
#ifdef TENFOLD_WITH_REWARDS
#include "rewards/reward_scene.h"
#endif
#ifdef TENFOLD_WITH_BOOSTERS
#include "boosters/booster_scene.h"
#endif
#ifdef TENFOLD_WITH_RED_LIGHT
#include "minigames/red_light_green_light/red_light_autopilot.h"
#include "minigames/red_light_green_light/red_light_scene.h"
#endif

namespace tenfold {

namespace ui = engine::ui;

std::string_view LevelSceneName(Stages stage) {
    switch (stage) {
    case Stages::green:
        return "Level Green";
    case Stages::candy:
        return "Level Candy";
    case Stages::pull:
        return "Level Pull";
    case Stages::glass:
        return "Level Glass";
    case Stages::bomb:
        return "Level Bomb";
    case Stages::survival:
        return "Level Survival";
    case Stages::jumping:
        return "Level Jumping";
    case Stages::hideandseek:
        return "Level HideAndSeek";
    case Stages::marble:
        return "Level Marble";
    case Stages::paper:
        return "Level Paper";
    }
    return "Level";
}

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(START_SCENE, START_SCENE_INDEX, BuildStartScene);
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const auto stage = static_cast<Stages>(i);
        scenes.Register(std::string(LevelSceneName(stage)), LevelBuildIndex(stage),
                        [stage](engine::Scene& scene) { BuildLevelScene(scene, stage); });
    }
    scenes.Register(LOADING_SCENE, LOADING_SCENE_INDEX, BuildLoadingScene);
    scenes.Register(CHOOSE_GAME_SCENE, -1, BuildChooseGameScene);
#ifdef TENFOLD_WITH_RED_LIGHT
    RegisterRedLightAutopilot(); // the minigames' strategies come with their scenes
#endif
}

void BuildStartScene(engine::Scene& scene) {
    scene.CreateObject("InitScene")->AddComponent<InitScene>();
    // The run-wide services: the ad manager keeps its object across loads, and the
    // remote configuration rides along with it.
    engine::GameObject* ads = scene.CreateObject("ManagerAds");
    ads->AddComponent<ManagerAds>();
    ads->AddComponent<ConfigRemote>();
    BuildAudioManager(scene.world()); // the sound player, kept across loads like the ad manager

    ui::Canvas* canvas = ui::CreateCanvas(scene.world());
    engine::GameObject* root = &canvas->gameObject();
    ui::CreateImage(root, "Background", {1080, 1920})->SetColor(engine::Color::Hex(0x1B1F3B));
    ui::Text* title = ui::CreateText(root, "Title", "TENFOLD", {900, 200}, {0, 200});
    title->SetFontSize(120);
}

void BuildLoadingScene(engine::Scene& scene) {
    ui::Canvas* canvas = ui::CreateCanvas(scene.world());
    engine::GameObject* root = &canvas->gameObject();
    ui::CreateImage(root, "Background", {1080, 1920})->SetColor(engine::Color::Hex(0x1B1F3B));

    auto* loader = scene.CreateObject("levelloader")->AddComponent<levelloader>();
    ui::Image* slider = ui::CreateImage(root, "slider", {800, 48}, {0, -600}, "ui/bar_frame");
    slider->cornerRadius = 24;
    ui::Image* bar = ui::CreateImage(&slider->gameObject(), "imgLoading", {780, 32}, {}, "ui/bar_fill");
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    bar->cornerRadius = 16;
    bar->SetColor(engine::Color::Hex(0xFFC53D));
    bar->SetFillAmount(0);
    ui::Text* text = ui::CreateText(root, "loadingText", "LOADING", {600, 90}, {0, -500});
    text->SetFontSize(56);
    loader->slider = slider;
    loader->imgLoading = bar;
    loader->loadingText = text;

    ui::Image* spinner = ui::CreateImage(root, "LoadingIcon", {120, 120}, {0, -320}, "ui/spinner");
    auto* icon = spinner->gameObject().AddComponent<LoadingIcon>();
    ui::Text* iconText =
        ui::CreateText(&spinner->gameObject(), "loadingText", "Loading", {400, 60}, {0, -110});
    iconText->SetFontSize(36);
    icon->loadingText = iconText;
}

void BuildChooseGameScene(engine::Scene& scene) {
    ui::Canvas* canvas = ui::CreateCanvas(scene.world());
    engine::GameObject* root = &canvas->gameObject();
    ui::CreateImage(root, "Background", {1080, 1920})->SetColor(engine::Color::Hex(0x1B1F3B));
    auto* chooser = scene.CreateObject("ChooseGameScene")->AddComponent<ChooseGameScene>();
    const struct {
        const char* name;
        const char* label;
        engine::Weak<ui::Button>* field;
    } buttons[] = {
        {"survivalGame", "SURVIVAL", &chooser->survivalGame},
        {"bombGame", "BOMB", &chooser->bombGame},
        {"jumpingGame", "JUMPING", &chooser->jumpingGame},
        {"hideAndSeekGame", "HIDE AND SEEK", &chooser->hideAndSeekGame},
        {"marbleGame", "MARBLES", &chooser->marbleGame},
    };
    float y = 500;
    for (auto& b : buttons) {
        ui::Button* button = ui::CreateButton(root, b.name, {640, 180}, {0, y});
        ui::CreateText(&button->gameObject(), "Label", b.label, {600, 120})->SetFontSize(56);
        *b.field = button;
        y -= 240;
    }
}

void BuildLevelScene(engine::Scene& scene, Stages stage) {
    auto* manager = scene.CreateObject("Gamemanager")->AddComponent<Gamemanager>();
    manager->levels = stage;
    manager->nameMap = static_cast<NameMap>(static_cast<int>(stage)); // the first map is red light's
#ifdef TENFOLD_WITH_RED_LIGHT
    if (stage == Stages::green) BuildRedLightGreenLight(scene, *manager);
#endif
    [[maybe_unused]] ShellScene shell =
        BuildShell(scene, stage, manager->nameMap); // unused in slices without rewards
#ifdef TENFOLD_WITH_REWARDS
    InstallRewards(shell);
#endif
#ifdef TENFOLD_WITH_BOOSTERS
    InstallBoosters(shell);
#endif
#ifdef TENFOLD_WITH_RED_LIGHT
    if (stage == Stages::green) DressRedLightPanel(shell);
#endif
}

} // namespace tenfold
