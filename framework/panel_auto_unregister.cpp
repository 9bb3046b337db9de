#include "framework/panel_auto_unregister.h"

#include "framework/panel_manager.h"

namespace tenfold {

void PanelAutoUnRegister::OnDestroy() {
    if (!panelType) return;
    // Without a manager (it went first) there is nothing left to unregister from; and a
    // type registered since with another panel keeps that registration.
    PanelManager* root = PanelManager::Existing();
    if (!root) return;
    auto it = root->panels.find(*panelType);
    if (it == root->panels.end()) return;
    engine::Component* registered = it->second.Panel.Get();
    if (registered && &registered->gameObject() != &gameObject()) return;
    PanelManager::Unregister(*panelType);
}

} // namespace tenfold
