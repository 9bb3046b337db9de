#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/red_light_green_light/detector.h"
#include "minigames/red_light_green_light/red_light_scene.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

static void Caption(const engine::Weak<engine::GameObject>& light, const char* text) {
    if (engine::GameObject* frame = light.Get())
        layout::Label(frame, "Label", text, {280, 70}, {0, 0}, 30, layout::PANEL);
}

// The level's countdown on a plate in the top row, between the settings button and the
// day: over the field it grew into the top row as the runner neared the doll, white on the
// sky it could not be read, and anywhere below the row the lamps pass under it.
static void Countdown(GamePlayUI& play) {
    Detector* doll = play.world().FindObjectOfType<Detector>(true);
    if (!doll) return;
    engine::ui::Image* plate =
        layout::Picture(&play.gameObject(), "timerPlate", "ui/panel", {230, 96}, {-245, 860}, layout::PANEL);
    plate->cornerRadius = 30;
    plate->raycastTarget = false;
    engine::ui::Text* text = layout::Label(&plate->gameObject(), "timerText",
                                           Detector::TimerText(doll->timer), {220, 92}, {0, 0}, 60);
    text->raycastTarget = false;
    doll->timerText = text;
}

void DressRedLightPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    if (!play) return;
    Caption(play->redLight, "RED LIGHT");
    Caption(play->greenLight, "GREEN LIGHT");
    Countdown(*play);
}

} // namespace tenfold
