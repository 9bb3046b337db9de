/*
 * Hooks up the close button and picks what follows from two flags. With isCompleteGame false, as
 * the home menu sets it, closing only hides the panel.
 */
#include "framework/pop_up_gift.h"

#include "framework/panel_manager.h"
#include "framework/pop_up_lose.h"
#include "framework/pop_up_victory.h"

namespace tenfold {

void PopUpGift::Start() {
    BasePanel::Start();
    if (closeButton) closeButton->onClick.AddListener(this, &PopUpGift::OnClose);
}

void PopUpGift::OnClose() {
    if (isCompleteGame) {
        if (isWin)
            PanelManager::Show<PopUpVictory>();
        else
            PanelManager::Show<PopUpLose>();
    }
    HidePanel();
}

} // namespace tenfold
