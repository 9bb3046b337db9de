#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

namespace ui = engine::ui;

static engine::GameObject* LightIndicator(engine::GameObject* parent, const char* name, const char* fillName,
                                          engine::Color color, float x, engine::Weak<ui::Image>& fill) {
    engine::GameObject* light =
        &layout::Picture(parent, name, "light_frame", {300, 90}, {x, 720})->gameObject();
    ui::Image* bar = layout::Picture(light, fillName, "light_fill", {280, 70}, {}, color);
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    fill = bar;
    light->SetActive(false);
    return light;
}

// An empty panel a minigame fills with its own controls.
static engine::GameObject* MinigamePanel(engine::GameObject* parent, const char* name) {
    return layout::Screen(parent, name);
}

GamePlayUI* BuildGamePlayScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "GamePlayUI");
    auto* play = screen->AddComponent<GamePlayUI>();
    play->textLevel = layout::Label(screen, "textLevel", "DAY 1", {500, 100}, {0, 860}, 64);
    layout::Picture(screen, "CoinIcon", "icon_coin", {80, 80}, {250, 860}, layout::GOLD);
    play->textMoney = layout::Label(screen, "textMoney", "0", {240, 80}, {400, 860}, 56, layout::GOLD);

    // The minigames' panels lie under the shell's own controls.
    play->pullGameUI = MinigamePanel(screen, "pullGameUI");
    play->bombGameUI = MinigamePanel(screen, "bombGameUI");
    play->hideAndSeekGameUI = MinigamePanel(screen, "hideAndSeekGameUI");
    play->survivalGameUI = MinigamePanel(screen, "survivalGameUI");
    play->jumpingGameUI = MinigamePanel(screen, "jumpingGameUI");
    play->marbleGameUI = MinigamePanel(screen, "marbleGameUI");
    play->paperGameUI = MinigamePanel(screen, "paperGameUI");

    play->redLight = LightIndicator(screen, "redLight", "redLightImageFill", {0.95f, 0.2f, 0.2f, 1}, -170,
                                    play->redLightImageFill);
    play->greenLight = LightIndicator(screen, "greenLight", "greenLightImageFill", layout::GREEN, 170,
                                      play->greenLightImageFill);

    engine::GameObject* joystickArea = layout::Screen(screen, "joystickCanvas");
    auto* area = joystickArea->GetComponent<ui::RectTransform>();
    area->SetAnchors({0, 0}, {1, 0.45f}); // the lower part of the screen
    ui::CreateJoystick(joystickArea, "Joystick", 150);
    play->joystickCanvas = joystickArea;

    engine::GameObject* controls = layout::Screen(screen, "CntrlrPanel");
    play->leftArrow =
        &layout::RoundedButton(controls, "leftArrow", "btn_arrow_left", {240, 240}, {-330, -700})
             ->gameObject();
    play->midArrow =
        &layout::RoundedButton(controls, "midArrow", "btn_arrow_up", {240, 240}, {0, -700})->gameObject();
    play->rightArrow =
        &layout::RoundedButton(controls, "rightArrow", "btn_arrow_right", {240, 240}, {330, -700})
             ->gameObject();
    play->midArrow->SetActive(false);
    play->CntrlrPanel = controls;

    engine::GameObject* start = layout::Screen(screen, "panelStartGame");
    start->SetActive(true);
    play->txtCountDown = layout::Label(start, "txtCountDown", "", {1000, 200}, {0, 260}, 72);
    play->panelStartGame = start;

    ui::Button* settingsButton =
        layout::RoundedButton(screen, "ShowSettings", "btn_settings", {120, 120}, {-440, 860});
    settingsButton->onClick.AddListener(play, &GamePlayUI::ShowSettings);
    play->settings = BuildSettingsPanel(screen, "settings");
    return play;
}

} // namespace tenfold
