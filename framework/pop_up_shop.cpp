/*
 * Hooks the back button, when set, to the panel's inherited HidePanel.
 */
#include "framework/pop_up_shop.h"

namespace tenfold {

void PopUpShop::Start() {
    BasePanel::Start();
    if (backButton) backButton->onClick.AddListener(this, &PopUpShop::HidePanel);
}

} // namespace tenfold
