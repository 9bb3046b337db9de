/*
 * Adds the heart icon and the two labels to the shell's plate jumping panel and binds them to a
 * new JumpingGameUI.
 */
#include "engine/scene/world.h"
#include "minigames/plate_jumping/jumping_game_ui.h"
#include "minigames/plate_jumping/jumping_scene.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

JumpingGameUI* BuildJumpingPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->jumpingGameUI.Get() : nullptr;
    // Without a play screen or its panel nothing is built, and the caller gets null.
    if (!panel) return nullptr;
    auto* labels = panel->AddComponent<JumpingGameUI>();
    // Both read at the top of the screen, clear of the joystick below.
    layout::Picture(panel, "LeftIcon", "heart", {70, 70}, {-330, 640});
    engine::ui::Text* left = layout::Label(panel, "numberEnemyLeftText", "", {260, 90}, {-200, 640}, 64);
    engine::ui::Text* round = layout::Label(panel, "roundText", "", {420, 90}, {250, 640}, 56, layout::GOLD);
    // Both labels start empty and hidden; JumpingGameUI::SetActiveInGameUI brings them up
    // together.
    left->gameObject().SetActive(false);
    round->gameObject().SetActive(false);
    labels->numberEnemyLeftText = left;
    labels->roundText = round;
    return labels;
}

} // namespace tenfold
