/*
 * Hooks both buttons, where present, to one handler that loads the active scene again by its name.
 */
#include "framework/pop_up_lose.h"

#include "framework/panel_manager.h"
#include "framework/reload_scene.h"

namespace tenfold {

void PopUpLose::Start() {
    BasePanel::Start();
    for (auto* button : {adsButton.Get(), retryButton.Get()})
        if (button) button->onClick.AddListener(this, &PopUpLose::Replay);
}

void PopUpLose::Replay() {
    ReloadActiveScene(world());
}

} // namespace tenfold
