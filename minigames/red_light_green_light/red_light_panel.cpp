#include "engine/ui/text.h"
#include "minigames/red_light_green_light/red_light_scene.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

static void Caption(const engine::Weak<engine::GameObject>& light, const char* text) {
    if (engine::GameObject* frame = light.Get())
        layout::Label(frame, "Label", text, {280, 70}, {0, 0}, 30, layout::PANEL);
}

void DressRedLightPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    if (!play) return;
    Caption(play->redLight, "RED LIGHT");
    Caption(play->greenLight, "GREEN LIGHT");
}

} // namespace tenfold
