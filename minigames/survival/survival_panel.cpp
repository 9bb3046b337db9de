/*
 * Adds the counter component to the survival panel of the in-game screen and builds the two texts
 * it writes to; without that screen or panel it does nothing.
 */
#include "minigames/survival/survival_game_ui.h"
#include "minigames/survival/survival_scene.h"
#include "shell/arena_hud.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

void DressSurvivalPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->survivalGameUI.Get() : nullptr;
    if (!panel) return;
    auto* ui = panel->AddComponent<SurvivalGameUI>();
    ui->numberEnemyLeftText = BuildArenaCount(*panel, "FightersLeft", "numberEnemyLeftText", "ALIVE", -330);
    engine::GameObject* kills =
        &layout::Picture(panel, "Kills", "light_frame", {300, 110}, {330, 700})->gameObject();
    // The label hangs under the picture made above, not directly under the panel.
    ui->killCountText =
        layout::Label(kills, "killCountText", "KILL: 0", {280, 90}, {0, 0}, 52, layout::PANEL);
}

} // namespace tenfold
