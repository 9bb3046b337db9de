#pragma once
// The panel registry, kept across scene loads: opens panels by their type, making one
// from its declared template (UIPanelTemplateAttr) the first time, and hides them.
//   if (auto* gift = PanelManager::Show<PopUpGift>()) gift->isCompleteGame = false;
//
// Every operation goes through the one live manager; without one it logs
// "PanelRoot did not initialized" (an error) and does nothing. A panel shown is recorded
// under its group, or under its type name when it has none. A registration whose panel
// has been destroyed is dropped when met, and Show then makes the panel again. Callers
// check the result: nothing comes back when the panel cannot be made.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/korva_singleton.h"
#include "framework/ui_panel_template_attr.h"

namespace tenfold {

struct PanelItem {
    engine::Weak<engine::Component> Panel;
    std::string Group; // lower case; may be empty
    std::type_index Type = typeid(void);
    std::string TypeName;
};

class PanelManager final : public KorvaSingleton<PanelManager> {
public:
    PanelManager() { dontDestroyOnLoad = true; }

    std::map<std::type_index, PanelItem> panels;
    std::map<std::string, PanelItem, std::less<>> showingPanels;

    template <class T> static T* Show();
    // Shows T and then calls `action` with it, as a timed sequence on the manager; a
    // panel made for the call is handed over after its first frame.
    template <class T> static engine::SequenceHandle ShowAsync(std::function<void(T*)> action);
    // With a group the registration replaces any earlier one of T; without, the first stays.
    template <class T>
    static void Register(T* panel, bool clearTemplate = false, std::string_view groupName = {}) {
        if (PanelManager* root = Root()) root->RegisterItem(typeid(T), panel, clearTemplate, groupName);
    }
    static void Unregister(const std::type_info& panelType);
    template <class T> static void Hide(bool is_destroy = false) { Hide(typeid(T), is_destroy); }
    static void Hide(engine::Component* panelScript, bool is_destroy = false);
    static void Hide(const std::type_info& type, bool is_destroy = false);

    // An object from `templ` under `parent` (if any), at its local origin with no rotation,
    // unit scale and the parent's layer.
    static engine::GameObject* AddChild(engine::World& world, engine::GameObject* parent,
                                        const engine::Template& templ, std::string name = "Panel");

    bool IsRegistered(const std::type_info& type) const { return panels.count(type) > 0; }

protected:
    void OnDestroy() override;

private:
    static PanelManager* Root();
    static std::string Key(const PanelItem& item) { return item.Group.empty() ? item.TypeName : item.Group; }

    void RegisterItem(const std::type_info& type, engine::Component* panel, bool clearTemplate,
                      std::string_view groupName);
    // The registered panel, shown; none when unregistered or gone (the stale entry is dropped).
    engine::Component* ShowRegistered(const std::type_info& type);
    void ShowItem(const PanelItem& item);
    void HideItem(const PanelItem& item, bool is_destroy);
    engine::GameObject* MakeFromTemplate(const std::type_info& type, const UIPanelTemplateAttr* attr);
    engine::GameObject* FindParent(std::string_view anchorName) const;
    template <class T> engine::Sequence ShowAsyncRoutine(std::function<void(T*)> action);
};

template <class T> T* PanelManager::Show() {
    PanelManager* root = Root();
    if (!root) return nullptr;
    if (engine::Component* shown = root->ShowRegistered(typeid(T))) return dynamic_cast<T*>(shown);
    engine::GameObject* made = root->MakeFromTemplate(typeid(T), PanelTemplateOf<T>());
    if (!made) return nullptr;
    T* panel = made->GetComponent<T>();
    if (!panel) {
        engine::Log::Error("panel " + ShortTypeName<T>() + " is missing on its template");
        root->world().Destroy(made);
        return nullptr;
    }
    Register<T>(panel);
    root->ShowItem(root->panels.at(typeid(T)));
    return panel;
}

template <class T> engine::SequenceHandle PanelManager::ShowAsync(std::function<void(T*)> action) {
    PanelManager* root = Root();
    if (!root) return {};
    return root->StartSequence(root->ShowAsyncRoutine<T>(std::move(action)));
}

template <class T> engine::Sequence PanelManager::ShowAsyncRoutine(std::function<void(T*)> action) {
    const bool wasRegistered = IsRegistered(typeid(T));
    engine::Weak<T> panel(Show<T>());
    if (!panel) co_return;
    if (!wasRegistered) co_await engine::NextFrame();
    if (T* shown = panel.Get(); shown && action) action(shown);
}

} // namespace tenfold
