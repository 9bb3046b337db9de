/*
 * Fills the scene table with functions that build each scene in code when it is opened.
 * RegisterGameScenes moves the game's content into one shared object, and the level and practice
 * entries both pass it to BuildLevelScene, differing in a single flag. There the minigame builds
 * its part first, then the shell is added and dressed. The chooser looks practice scenes up in the
 * same table, so what was registered decides which of its buttons work.
 */
#include "shell/game_scenes.h"

#include <memory>

#include "ads/config_remote.h"
#include "ads/manager_ads.h"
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
#include "shell/minigame.h"
#include "shell/prefs.h"
#include "shell/shell_scene.h"

namespace tenfold {

namespace ui = engine::ui;

std::string_view LevelSceneName(Stages stage) {
    // There is no default case, so a compiler can warn about a stage that has no name here; a
    // number outside the enum falls through to the plain "Level".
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

void RegisterGameScenes(engine::SceneManager& scenes, GameContent content) {
    // Shared by the ten builders, which live as long as the scene table.
    auto shared = std::make_shared<const GameContent>(std::move(content));
    scenes.Register(START_SCENE, START_SCENE_INDEX,
                    [shared](engine::Scene& scene) { BuildStartScene(scene, *shared); });
    // Each index is cast straight to a stage, so the stages must be numbered from 0 without gaps.
    // A level is registered even for a stage that has no minigame in the content.
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const auto stage = static_cast<Stages>(i);
        scenes.Register(std::string(LevelSceneName(stage)), LevelBuildIndex(stage),
                        [stage, shared](engine::Scene& scene) { BuildLevelScene(scene, stage, *shared); });
    }
    scenes.Register(LOADING_SCENE, LOADING_SCENE_INDEX, BuildLoadingScene);
    // The chooser and the practice scenes pass -1 where the others pass a build index, and are
    // looked up by name.
    scenes.Register(CHOOSE_GAME_SCENE, -1, BuildChooseGameScene);
    for (const Minigame& game : shared->minigames) {
        if (game.autopilot) RegisterAutopilot(game.stage, game.autopilot);
        const Stages stage = game.stage;
        // A null name means that the stage has no practice scene, and nothing more is registered
        // for it.
        if (const char* practice = PracticeSceneName(stage))
            scenes.Register(practice, -1, [stage, shared](engine::Scene& scene) {
                // The last argument marks the scene as practice. Everything else is built as in
                // the real level, so a change to the builder reaches both.
                BuildLevelScene(scene, stage, *shared, true);
            });
    }
}

void BuildStartScene(engine::Scene& scene, const GameContent& content) {
    scene.CreateObject("InitScene")->AddComponent<InitScene>();
    // The run-wide services: the ad manager keeps its object across loads, and the
    // remote configuration rides along with it.
    engine::GameObject* ads = scene.CreateObject("ManagerAds");
    ads->AddComponent<ManagerAds>()->storedSetting = Prefs::StoredString;
    ads->AddComponent<ConfigRemote>();
    for (const StartPart& part : content.startParts) part(scene); // the sound player, kept across loads too

    ui::Canvas* canvas = ui::CreateCanvas(scene.world());
    engine::GameObject* root = &canvas->gameObject();
    ui::CreateImage(root, "Background", {1080, 1920})->SetColor(engine::Color::Hex(0x1B1F3B));
    ui::Text* title = ui::CreateText(root, "Title", "TENFOLD", {900, 200}, {0, 200});
    title->SetFontSize(120);
}

void BuildLoadingScene(engine::Scene& scene) {
    ui::Canvas* canvas = ui::CreateCanvas(scene.world());
    engine::GameObject* root = &canvas->gameObject();
    // The full-screen background is created ahead of the bar and the texts so that they lie over
    // it.
    ui::CreateImage(root, "Background", {1080, 1920})->SetColor(engine::Color::Hex(0x1B1F3B));

    auto* loader = scene.CreateObject("levelloader")->AddComponent<levelloader>();
    ui::Image* slider = ui::CreateImage(root, "slider", {800, 48}, {0, -600}, "ui/bar_frame");
    slider->cornerRadius = 24;
    // The fill is a child of the frame and smaller than it: 780 by 32 inside 800 by 48 leaves a
    // rim of 10 at the sides and 8 above and below.
    ui::Image* bar = ui::CreateImage(&slider->gameObject(), "imgLoading", {780, 32}, {}, "ui/bar_fill");
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    bar->cornerRadius = 16;
    bar->SetColor(engine::Color::Hex(0xFFC53D));
    // The bar starts empty, so no full bar flashes up before the loader has progress to show.
    bar->SetFillAmount(0);
    ui::Text* title = ui::CreateText(root, "Title", "TENFOLD", {1000, 220}, {0, 420});
    title->SetFontSize(150);
    title->SetColor(engine::Color::Hex(0xFFC53D));
    // The title and subtitle are decoration and take no presses.
    title->raycastTarget = false;
    ui::Text* subtitle = ui::CreateText(root, "Subtitle", "TEN GAMES. ONE WINNER.", {1000, 90}, {0, 260});
    subtitle->SetFontSize(48);
    subtitle->raycastTarget = false;
    ui::Text* text = ui::CreateText(root, "loadingText", "LOADING", {600, 90}, {0, -500});
    text->SetFontSize(56);
    // The loader was created before its widgets, so its references are filled in only here, once
    // all three exist.
    loader->slider = slider;
    loader->imgLoading = bar;
    loader->loadingText = text;

    ui::Image* spinner = ui::CreateImage(root, "LoadingIcon", {120, 120}, {0, -320}, "ui/spinner");
    auto* icon = spinner->gameObject().AddComponent<LoadingIcon>();
    // This second object named "loadingText" hangs under the spinner and belongs to the icon,
    // while the first belongs to the loader. A search by name alone could find the wrong one, so
    // each component is handed its own pointer.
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
    // Each row ties a button's name and label to its stage and to the chooser's field that will
    // hold it, so a further game needs a row here and a field there.
    const struct {
        const char* name;
        const char* label;
        Stages stage;
        engine::Weak<ui::Button>* field;
    } buttons[] = {
        {"survivalGame", "SURVIVAL", Stages::survival, &chooser->survivalGame},
        {"bombGame", "BOMB", Stages::bomb, &chooser->bombGame},
        {"jumpingGame", "JUMPING", Stages::jumping, &chooser->jumpingGame},
        {"hideAndSeekGame", "HIDE AND SEEK", Stages::hideandseek, &chooser->hideAndSeekGame},
        {"marbleGame", "MARBLES", Stages::marble, &chooser->marbleGame},
    };
    float y = 500;
    for (auto& b : buttons) {
        ui::Button* button = ui::CreateButton(root, b.name, {640, 180}, {0, y});
        // Asked when this scene is built, so practice scenes have to be registered before the
        // chooser opens. A game without one keeps its place in the menu, but its button is
        // disabled and its longer "(SOON)" label is set at 44 instead of 56.
        const bool inBuild = scene.world().scenes.HasScene(PracticeSceneName(b.stage));
        const std::string label = std::string(b.label) + (inBuild ? "" : " (SOON)");
        ui::CreateText(&button->gameObject(), "Label", label, {600, 120})->SetFontSize(inBuild ? 56 : 44);
        button->SetInteractable(inBuild);
        *b.field = button;
        // The five buttons sit at 500, 260, 20, -220 and -460; with a height of 180, each step of
        // 240 leaves a gap of 60.
        y -= 240;
    }
}

void BuildLevelScene(engine::Scene& scene, Stages stage, const GameContent& content, bool practice) {
    auto* manager = scene.CreateObject("Gamemanager")->AddComponent<Gamemanager>();
    // The stage, practice flag and map are set before any builder runs, so the minigame and the
    // shell parts can read them from the manager.
    manager->levels = stage;
    manager->practice = practice;
    // Both enums run from 0 to 9, so the cast gives each stage a map of its own: glass, number 3,
    // gets MAP4.
    manager->nameMap = static_cast<NameMap>(static_cast<int>(stage)); // the first map is red light's
    // Null when the content has no minigame for the stage; the scene then still gets its manager
    // and its shell.
    const Minigame* game = content.Find(stage);
    // Comes before the shell, so a map that the minigame changes on the manager still reaches
    // BuildShell on the next line.
    if (game && game->build) game->build(scene, *manager);
    ShellScene shell = BuildShell(scene, stage, manager->nameMap);
    // The parts common to all levels go on first and the minigame's own dressing last, so it finds
    // them in place and has the final say.
    for (const LevelPart& part : content.levelParts) part(shell);
    if (game && game->dressShell) game->dressShell(shell);
}

} // namespace tenfold
