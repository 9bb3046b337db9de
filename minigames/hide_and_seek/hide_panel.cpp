/*
 * Fills the in-game screen's hide and seek panel with a clock, a count of hiders and a hint, and
 * hands the changing parts to the panel's UI component.
 */
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "minigames/hide_and_seek/hide_and_seek_game_ui.h"
#include "minigames/hide_and_seek/hide_animators.h"
#include "minigames/hide_and_seek/hide_scene.h"
#include "shell/arena_hud.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

void DressHideAndSeekPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->hideAndSeekGameUI.Get() : nullptr;
    // Without a game screen or a live panel nothing is added.
    if (!panel) return;
    auto* ui = panel->AddComponent<HideAndSeekGameUI>();

    const ArenaClock clock = BuildArenaClock(*panel);
    ui->timeText = clock.text;
    ui->timerAnimator = clock.flick;
    // These two names must match the path in PANEL_LEFT.
    ui->enemyLeftText = BuildArenaCount(*panel, "HidersLeft", "enemyLeftText", "HIDING", -360);
    layout::Label(panel, "Hint", "STAY OUT OF THE SEEKERS' LIGHT", {900, 70}, {0, 600}, 36);
}

} // namespace tenfold
