/*
 * Adds the clock and the count of fighters alive to the bomb tag panel and connects them to a
 * BombGameUI.
 */
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "minigames/bomb_tag/bomb_game_ui.h"
#include "minigames/bomb_tag/bomb_tag_animators.h"
#include "minigames/bomb_tag/bomb_tag_scene.h"
#include "shell/arena_hud.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

void DressBombTagPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->bombGameUI.Get() : nullptr;
    // Without the play screen or its bomb panel nothing is built.
    if (!panel) return;
    // Each call adds another BombGameUI, clock and count, so dress a panel once.
    auto* ui = panel->AddComponent<BombGameUI>();

    const ArenaClock clock = BuildArenaClock(*panel);
    ui->timeText = clock.text;
    ui->timerAnimator = clock.flick;
    ui->enemyLeftText = BuildArenaCount(*panel, "FightersLeft", "enemyLeftText", "ALIVE", -360);
}

} // namespace tenfold
