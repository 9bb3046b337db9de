/*
 * Closes through the inherited HidePanel once the back button is hooked up.
 */
#include "framework/pop_up_skin.h"

namespace tenfold {

void PopUpSkin::Start() {
    BasePanel::Start();
    if (backButton) backButton->onClick.AddListener(this, &PopUpSkin::HidePanel);
}

} // namespace tenfold
