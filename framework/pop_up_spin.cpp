/*
 * Hooks only the close button, when set, to the inherited HidePanel.
 */
#include "framework/pop_up_spin.h"

namespace tenfold {

void PopUpSpin::Start() {
    BasePanel::Start();
    if (closeButton) closeButton->onClick.AddListener(this, &PopUpSpin::HidePanel);
}

} // namespace tenfold
