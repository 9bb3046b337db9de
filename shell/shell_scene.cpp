/*
 * Assembles a level scene's shell: it finds or makes the level manager, builds the screens under
 * one canvas, and hands them to a UIManager that is created last. The returned ShellScene carries
 * plain pointers to those parts so the scene's builder can go on wiring them. The home screen and
 * the settings panel are built here too, each as a tree of layout elements whose pointers are
 * stored in the screen's component and whose buttons are bound to that component's methods.
 * Creation order matters throughout, since later siblings lie over earlier ones.
 */
#include "shell/shell_scene.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "shell/game_play_ui.h"
#include "shell/gamemanager.h"
#include "shell/home_ui.h"
#include "shell/lose_ui.h"
#include "shell/pop_up_complete.h"
#include "shell/settings.h"
#include "shell/shell_layout.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

namespace ui = engine::ui;
using engine::Vector2;

// Searches root by root and returns the first manager found, so a second one in the scene would be
// ignored.
static Gamemanager* SceneManagerOf(engine::Scene& scene) {
    for (engine::GameObject* root : scene.rootObjects())
        if (auto* manager = root->GetComponentInChildren<Gamemanager>(true)) return manager;
    return nullptr;
}

ShellScene BuildShell(engine::Scene& scene, Stages stage, NameMap map) {
    ShellScene shell;
    shell.gamemanager = SceneManagerOf(scene);
    // `stage` and `map` are used only in this branch; when a manager is found, both arguments have
    // no effect.
    if (!shell.gamemanager) {
        shell.gamemanager = scene.CreateObject("Gamemanager")->AddComponent<Gamemanager>();
        shell.gamemanager->levels = stage;
        shell.gamemanager->nameMap = map;
    }

    ui::Canvas* canvas = ui::CreateCanvas(scene.world(), "Canvas");
    shell.canvas = &canvas->gameObject();
    shell.homeUI = BuildHomeScreen(shell.canvas);
    shell.gamePlay = BuildGamePlayScreen(shell.canvas);
    shell.winUI = BuildWinScreen(shell.canvas);
    shell.loseUI = BuildLoseScreen(shell.canvas);
    // Made after the four screens, so pop-ups lie over them. The holder itself is not hidden here;
    // the season pop-up inside it is.
    shell.popUp = &ui::CreatePanel(shell.canvas, "PopUp")->gameObject();
    shell.popUpComplete = BuildSeasonPopUp(shell.popUp);
    // The win screen is built before the pop-up exists, so this link can only be made now.
    shell.winUI->popUpComplete = shell.popUpComplete;

    // Last, so that every screen is in place when it decides what to open.
    auto* switcher = scene.CreateObject("UIManager")->AddComponent<UIManager>();
    // Filled in after AddComponent, which works because the switcher first acts when the scene
    // wakes; a field left out here would still be unset then.
    switcher->homeUI = shell.homeUI;
    switcher->gamePlay = shell.gamePlay;
    switcher->winUI = shell.winUI;
    switcher->loseUI = shell.loseUI;
    shell.uiManager = switcher;
    return shell;
}

// The backdrop is made before the box, so it lies behind the controls while covering the screen
// underneath. The home and the in-game screens each call this for a panel of their own.
engine::GameObject* BuildSettingsPanel(engine::GameObject* parent, const char* name) {
    engine::GameObject* panel = layout::Screen(parent, name);
    layout::Backdrop(panel);
    auto* settings = panel->AddComponent<Settings>();
    auto* box = layout::Picture(panel, "Box", "panel_settings", {800, 700}, {0, 0}, layout::PANEL);
    box->cornerRadius = 40;
    engine::GameObject* boxObject = &box->gameObject();
    layout::Label(boxObject, "Title", "SETTINGS", {700, 100}, {0, 260}, 64);

    // Positions from here on are measured from the box's centre, so the two toggles sit 160 units
    // to either side of it.
    ui::Button* sound = layout::RoundedButton(boxObject, "SaveSound", "btn_toggle", {220, 220}, {-160, 20});
    // The crossed icon is made second and lies over the music icon. Both are pictures that ignore
    // touches, so a press on them reaches the toggle.
    settings->imgSound = layout::Picture(&sound->gameObject(), "imgSound", "icon_music", {140, 140}, {});
    settings->imgMuteSound =
        &layout::Picture(&sound->gameObject(), "imgMuteSound", "icon_crossed", {160, 160}, {})->gameObject();
    sound->onClick.AddListener(settings, &Settings::SaveSound);

    // Built like the first toggle; the fields and the handler named for vibration belong to the
    // button that carries `icon_sound`.
    ui::Button* effects =
        layout::RoundedButton(boxObject, "SaveVibrate", "btn_toggle", {220, 220}, {160, 20});
    settings->imgVibrate =
        layout::Picture(&effects->gameObject(), "imgVibrate", "icon_sound", {140, 140}, {});
    settings->imgMuteVibrate =
        &layout::Picture(&effects->gameObject(), "imgMuteVibrate", "icon_crossed", {160, 160}, {})
             ->gameObject();
    effects->onClick.AddListener(settings, &Settings::SaveVibrate);

    // The box reaches 350 units below its centre and this button's lower edge is at -305, which
    // leaves a margin of 45.
    ui::Button* close = layout::RoundedButton(boxObject, "HideSettings", "btn_close", {300, 110}, {0, -250});
    layout::Caption(close, "Label", "OK");
    close->onClick.AddListener(settings, &Settings::HideSettings);
    return panel;
}

HomeUI* BuildHomeScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "HomeUI");
    auto* home = screen->AddComponent<HomeUI>();
    home->textLevel = layout::Label(screen, "textLevel", "DAY 1", {600, 110}, {0, 760}, 84);
    layout::Label(screen, "Title", "TENFOLD", {700, 110}, {0, 620}, 96, layout::GOLD);
    layout::Picture(screen, "CoinIcon", "icon_coin", {80, 80}, {250, 860}, layout::GOLD);
    home->textMoney = layout::Label(screen, "textMoney", "0", {240, 80}, {400, 860}, 56, layout::GOLD);

    ui::Button* settingsButton =
        layout::RoundedButton(screen, "ShowSettings", "btn_settings", {120, 120}, {-440, 860});
    settingsButton->onClick.AddListener(home, &HomeUI::ShowSettings);

    // One row per side button. The two member pointers let a single loop store each dot in its own
    // HomeUI field and bind each button to its own method, so a new button needs a row here plus
    // those two members.
    struct Option {
        const char* name;
        const char* sprite;
        const char* dot;
        engine::Weak<engine::GameObject> HomeUI::*dotField;
        float y;
        void (HomeUI::*open)();
    } options[] = {
        {"ShowSpinUI", "btn_spin", "RedCircleSpin", &HomeUI::RedCircleSpin, 420, &HomeUI::ShowSpinUI},
        {"ShowPopUpDaily", "btn_daily", "RedCircleDaily", &HomeUI::RedCircleDaily, 220,
         &HomeUI::ShowPopUpDaily},
        {"ShowShopSkinUI", "btn_shop", "RedCircleSkin", &HomeUI::RedCircleSkin, 20, &HomeUI::ShowShopSkinUI},
    };
    // The rows are 200 units apart and the buttons 170 tall, which leaves gaps of 30.
    for (auto& option : options) {
        ui::Button* button =
            layout::RoundedButton(screen, option.name, option.sprite, {170, 170}, {-420, option.y});
        button->onClick.AddListener(home, option.open);
        // The order in `optionButton` follows the table: spin, daily, shop. Reordering the rows
        // changes what each index refers to.
        home->optionButton.emplace_back(&button->gameObject());
        // Centred 64 units right and up on a button whose half-size is 85, the 44-unit dot ends at
        // 86, just over the corner.
        engine::GameObject* dot =
            &layout::Picture(&button->gameObject(), option.dot, "dot", {44, 44}, {64, 64}, layout::REMINDER)
                 ->gameObject();
        dot->SetActive(false);
        // Writes through the row's member pointer, so the spin row fills `RedCircleSpin`.
        home->*option.dotField = dot;
    }

    ui::Button* play = layout::RoundedButton(screen, "TapToStartButton", "btn_play", {620, 200}, {0, -640});
    home->TapToStartButton = play;
    home->btnTapToPlay = play->gameObject().GetComponent<ui::Image>();
    // Reads index 1 during building, so HomeUI must already hold at least two sprites there once
    // it is constructed.
    home->imgTapToPlay = layout::Picture(&play->gameObject(), "imgTapToPlay", home->spriteWaitPlayGame[1],
                                         {560, 160}, {}, layout::WHITE);

    // Built last, so that when it opens its backdrop covers the play button and the side buttons.
    home->settings = BuildSettingsPanel(screen, "settings");
    return home;
}

} // namespace tenfold
