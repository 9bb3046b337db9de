/*
 * Hooks the ads and claim buttons, where present, to one handler that loads the active scene again
 * by its name.
 */
#include "framework/pop_up_victory.h"

#include "framework/panel_manager.h"
#include "framework/reload_scene.h"

namespace tenfold {

void PopUpVictory::Start() {
    BasePanel::Start();
    for (auto* button : {adsButton.Get(), claimButton.Get()})
        if (button) button->onClick.AddListener(this, &PopUpVictory::Replay);
}

void PopUpVictory::Replay() {
    ReloadActiveScene(world());
}

} // namespace tenfold
