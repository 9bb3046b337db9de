#include "minigames/survival/survival_game_ui.h"
#include "minigames/survival/survival_scene.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

void DressSurvivalPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->survivalGameUI.Get() : nullptr;
    if (!panel) return;
    auto* ui = panel->AddComponent<SurvivalGameUI>();
    engine::GameObject* left =
        &layout::Picture(panel, "FightersLeft", "light_frame", {260, 110}, {-330, 700})->gameObject();
    ui->numberEnemyLeftText =
        layout::Label(left, "numberEnemyLeftText", "0", {110, 90}, {-55, 0}, 64, layout::GOLD);
    layout::Label(left, "Caption", "ALIVE", {130, 50}, {60, 0}, 30, layout::PANEL);
    engine::GameObject* kills =
        &layout::Picture(panel, "Kills", "light_frame", {300, 110}, {330, 700})->gameObject();
    ui->killCountText =
        layout::Label(kills, "killCountText", "KILL: 0", {280, 90}, {0, 0}, 52, layout::PANEL);
}

} // namespace tenfold
