#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

namespace ui = engine::ui;

// One at a time, under the minigame's timer and lamps and left of the middle, so it
// covers neither them nor a figure standing at the far end of the field.
static engine::GameObject* LightIndicator(engine::GameObject* parent, const char* name, const char* fillName,
                                          const char* icon, engine::Color color, float x,
                                          engine::Weak<ui::Image>& fill) {
    engine::GameObject* light =
        &layout::Picture(parent, name, "light_frame", {300, 90}, {x, 520})->gameObject();
    ui::Image* bar = layout::Picture(light, fillName, "light_fill", {280, 70}, {}, color);
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    fill = bar;
    // A shape beside the bar, so the state reads without telling red from green.
    layout::Picture(light, "Icon", icon, {120, 120}, {-220, 0}, color);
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
    // A translucent strip under the top row keeps its texts readable over whatever the
    // level puts behind them: the sky, or the doll's lamps once the runner is near.
    ui::Image* strip = layout::Picture(screen, "TopStrip", "panel_strip", {1080, 200}, {0, 860},
                                       {0.05f, 0.05f, 0.12f, 0.45f});
    strip->raycastTarget = false;
    play->textLevel = layout::Label(screen, "textLevel", "DAY 1", {500, 100}, {0, 860}, 64);
    layout::Picture(screen, "CoinIcon", "icon_coin", {80, 80}, {250, 860}, layout::GOLD);
    play->textMoney = layout::Label(screen, "textMoney", "0", {240, 80}, {400, 860}, 56, layout::GOLD);

    // Lowest of all, so every button above it keeps its presses: a press anywhere else
    // brings the translucent stick under the finger, shown only while held.
    engine::GameObject* joystickArea = layout::Screen(screen, "joystickCanvas");
    ui::Joystick* stick = ui::CreateJoystick(joystickArea, "Joystick", 150);
    stick->hideWhenReleased = true;
    if (auto* ring = stick->background.Get())
        ring->gameObject().GetComponent<ui::Image>()->SetColor({1, 1, 1, 0.3f});
    if (auto* knob = stick->handle.Get())
        knob->gameObject().GetComponent<ui::Image>()->SetColor({1, 1, 1, 0.55f});
    play->joystickCanvas = joystickArea;
    play->joystick = &stick->gameObject();

    // The minigames' panels lie under the shell's own controls.
    play->pullGameUI = MinigamePanel(screen, "pullGameUI");
    play->bombGameUI = MinigamePanel(screen, "bombGameUI");
    play->hideAndSeekGameUI = MinigamePanel(screen, "hideAndSeekGameUI");
    play->survivalGameUI = MinigamePanel(screen, "survivalGameUI");
    play->jumpingGameUI = MinigamePanel(screen, "jumpingGameUI");
    play->marbleGameUI = MinigamePanel(screen, "marbleGameUI");
    play->paperGameUI = MinigamePanel(screen, "paperGameUI");

    play->redLight = LightIndicator(screen, "redLight", "redLightImageFill", "icon_stop_cross",
                                    {0.95f, 0.2f, 0.2f, 1}, -230, play->redLightImageFill);
    play->greenLight = LightIndicator(screen, "greenLight", "greenLightImageFill", "icon_go_play",
                                      layout::GREEN, -230, play->greenLightImageFill);

    // The glass bridge's arrows, clear of the banner below them.
    engine::GameObject* controls = layout::Screen(screen, "CntrlrPanel");
    play->leftArrow =
        &layout::RoundedButton(controls, "leftArrow", "btn_arrow_left", {240, 240}, {-330, -600})
             ->gameObject();
    play->midArrow =
        &layout::RoundedButton(controls, "midArrow", "btn_arrow_up", {240, 240}, {0, -600})->gameObject();
    play->rightArrow =
        &layout::RoundedButton(controls, "rightArrow", "btn_arrow_right", {240, 240}, {330, -600})
             ->gameObject();
    play->midArrow->SetActive(false);
    play->CntrlrPanel = controls;

    engine::GameObject* start = layout::Screen(screen, "panelStartGame");
    start->SetActive(true);
    // A dark plate keeps the white countdown readable over a pale sky or floor; it sits
    // below the middle, so the far end of the course (the finish) stays in sight.
    layout::Picture(start, "Plate", "panel_plate", {1000, 170}, {0, 100}, {0.05f, 0.05f, 0.12f, 0.55f})
        ->cornerRadius = 40;
    play->txtCountDown = layout::Label(start, "txtCountDown", "", {1000, 200}, {0, 100}, 72);
    play->panelStartGame = start;

    ui::Button* settingsButton =
        layout::RoundedButton(screen, "ShowSettings", "btn_settings", {120, 120}, {-440, 860});
    settingsButton->onClick.AddListener(play, &GamePlayUI::ShowSettings);
    play->settings = BuildSettingsPanel(screen, "settings");
    return play;
}

} // namespace tenfold
