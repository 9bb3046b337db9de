#pragma once
// The home screen: day and coins, the wheel, daily and shop buttons with their reminder
// dots, the booster offer, the settings panel and the play button.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/booster_hooks.h"
#include "shell/ui_control.h"

namespace tenfold {

class HomeUI final : public UIControl {
public:
    engine::Weak<engine::GameObject> settings; // the settings panel
    engine::Weak<engine::ui::Image> imgTapToPlay;
    engine::Weak<engine::ui::Image> btnTapToPlay;
    std::vector<engine::Weak<engine::GameObject>> optionButton; // hidden during the first map's opening
    std::array<std::string, 2> spriteWaitPlayGame{"play_wait", "play_ready"}; // [0] not yet, [1] ready
    engine::Weak<engine::ui::Button> TapToStartButton;
    engine::Weak<BoosterOfferBase> popUpBooster; // may be empty
    engine::Weak<engine::GameObject> RedCircleDaily;
    engine::Weak<engine::GameObject> RedCircleSpin;
    engine::Weak<engine::GameObject> RedCircleSkin;

    void Show(bool value) override;
    // The tap on play; once per scene.
    void PlayGame();
    void ShowSettings();
    void DisplayAndHideSettings(bool stage);
    void CheckMap1(bool check);
    void CanPlayGame(bool check);
    void ShowPopUpDaily();
    void ShowSpinUI();
    void ShowShopSkinUI();
    void UpdateRedCircle();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void CheckInternet();
    void LogLevelStart();
    bool played_ = false;
};

} // namespace tenfold
