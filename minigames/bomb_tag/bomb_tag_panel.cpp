#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "minigames/bomb_tag/bomb_game_ui.h"
#include "minigames/bomb_tag/bomb_tag_animators.h"
#include "minigames/bomb_tag/bomb_tag_scene.h"
#include "shell/clock_flick.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

void DressBombTagPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->bombGameUI.Get() : nullptr;
    if (!panel) return;
    auto* ui = panel->AddComponent<BombGameUI>();

    engine::GameObject* clock =
        &layout::Picture(panel, "Clock", "light_frame", {300, 110}, {0, 700})->gameObject();
    ui->timeText = layout::Label(clock, "timeText", "00:00", {280, 100}, {0, 0}, 72, layout::PANEL);
    auto* flick = ui->timeText->gameObject().AddComponent<engine::anim::Animator>();
    flick->SetController(ClockFlickController());
    ui->timerAnimator = flick;

    engine::GameObject* left =
        &layout::Picture(panel, "FightersLeft", "light_frame", {260, 110}, {-360, 700})->gameObject();
    ui->enemyLeftText = layout::Label(left, "enemyLeftText", "0", {110, 90}, {-60, 0}, 64, layout::GOLD);
    layout::Label(left, "Caption", "ALIVE", {130, 50}, {60, 0}, 32, layout::PANEL);
}

} // namespace tenfold
