#pragma once
// The in-game screen: the countdown that opens play, the joystick, and the panels of the
// minigames, one shown at a time by the MenuUI value the minigame asks for.
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/booster_hooks.h"
#include "shell/enums.h"
#include "shell/ui_control.h"

namespace tenfold {

class GamePlayUI final : public UIControl {
public:
    engine::Weak<engine::GameObject> settings;
    engine::Weak<engine::GameObject> panelStartGame; // the countdown panel
    engine::Weak<engine::ui::Text> txtCountDown;
    float timeWaitPlayGame = 3.0f; // seconds of countdown
    // Glass-bridge controls.
    engine::Weak<engine::GameObject> CntrlrPanel;
    engine::Weak<engine::GameObject> leftArrow;
    engine::Weak<engine::GameObject> rightArrow;
    engine::Weak<engine::GameObject> midArrow;
    // Red-light indicators.
    engine::Weak<engine::GameObject> redLight;
    engine::Weak<engine::GameObject> greenLight;
    engine::Weak<engine::ui::Image> redLightImageFill;
    engine::Weak<engine::ui::Image> greenLightImageFill;
    engine::Weak<engine::GameObject> joystickCanvas;
    // The floating stick inside it: it takes presses only while the level is in play, so
    // it never shows over the countdown, a win or a death.
    engine::Weak<engine::GameObject> joystick;
    // The minigames' own panels.
    engine::Weak<engine::GameObject> pullGameUI;
    engine::Weak<engine::GameObject> bombGameUI;
    engine::Weak<engine::GameObject> hideAndSeekGameUI;
    engine::Weak<engine::GameObject> survivalGameUI;
    engine::Weak<engine::GameObject> jumpingGameUI;
    engine::Weak<engine::GameObject> marbleGameUI;
    engine::Weak<engine::GameObject> paperGameUI;
    engine::Weak<BoosterBarBase> boosterUI; // may be empty

    using UIControl::Show;
    // Visible for GamePlay and the minigame values; GamePlay also opens the level.
    void Show(MenuUI menuUI);
    void SetTurnLight(bool activeRed);
    void ShowSettings();
    void DisplayAndHideSettings(bool stage);
    // Starts the countdown from the scene data; it still runs only once per scene.
    void ZoGame();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StartCountdown();
    engine::Sequence CountDown();
    void BeginPlay();
    bool countdownStarted_ = false;
};

} // namespace tenfold
