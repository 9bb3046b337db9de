#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "minigames/hide_and_seek/hide_and_seek_game_ui.h"
#include "minigames/hide_and_seek/hide_animators.h"
#include "minigames/hide_and_seek/hide_scene.h"
#include "shell/clock_flick.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

void DressHideAndSeekPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->hideAndSeekGameUI.Get() : nullptr;
    if (!panel) return;
    auto* ui = panel->AddComponent<HideAndSeekGameUI>();

    engine::GameObject* clock =
        &layout::Picture(panel, "Clock", "light_frame", {300, 110}, {0, 700})->gameObject();
    ui->timeText = layout::Label(clock, "timeText", "00:00", {280, 100}, {0, 0}, 72, layout::PANEL);
    auto* flick = ui->timeText->gameObject().AddComponent<engine::anim::Animator>();
    flick->SetController(ClockFlickController());
    ui->timerAnimator = flick;

    engine::GameObject* left =
        &layout::Picture(panel, "HidersLeft", "light_frame", {240, 110}, {-360, 700})->gameObject();
    ui->enemyLeftText = layout::Label(left, "enemyLeftText", "0", {120, 90}, {-50, 0}, 64, layout::GOLD);
    layout::Label(left, "Caption", "HIDING", {130, 50}, {55, 0}, 28, layout::PANEL);
    layout::Label(panel, "Hint", "STAY OUT OF THE SEEKERS' LIGHT", {900, 70}, {0, 600}, 36);
}

} // namespace tenfold
