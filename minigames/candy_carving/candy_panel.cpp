/*
 * Adds the countdown plate to the in-game screen and gives it to the guard, who fills and shows
 * it. The scene must already be built, since without a guard nothing is created.
 */
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/candy_carving/candy_names.h"
#include "minigames/candy_carving/candy_scene.h"
#include "minigames/candy_carving/candy_soilder.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

void BuildCandyPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    candySoilder* guard = play ? play->world().FindObjectOfType<candySoilder>(true) : nullptr;
    if (!guard) return;
    // The countdown sits high on the in-game screen, clear of the sheet.
    engine::ui::Image* plate =
        layout::Picture(&play->gameObject(), candy::TIMER, "ui/panel", {360, 130}, {0, 640}, layout::PANEL);
    plate->cornerRadius = 30;
    // Neither plate nor text takes presses, so a touch on the countdown is not mistaken for one on
    // a button.
    plate->raycastTarget = false;
    engine::ui::Text* text =
        layout::Label(&plate->gameObject(), "timerText", "00:30", {340, 120}, {0, 0}, 84);
    text->raycastTarget = false;
    // Hidden until LickPass starts the countdown; the autopilot waits for it to appear.
    plate->gameObject().SetActive(false);
    guard->objTime = &plate->gameObject();
    guard->timerText = text;
}

} // namespace tenfold
