/*
 * Tracks panels in two maps: panels, by type, says which object serves a type, and showingPanels,
 * by group or type name, says what was last shown there. Show first tries ShowRegistered; failing
 * that, MakeFromTemplate builds the object, which is then registered and passed to ShowItem. Both
 * maps hold weak references, so an entry can outlive its panel and is checked before use. The
 * PanelAutoUnRegister added at registration calls back into Unregister when the panel's object is
 * destroyed.
 */
#include "framework/panel_manager.h"

#include <cctype>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/panel_auto_unregister.h"
#include "framework/show_hide_panel.h"
#include "framework/templates_manager.h"
#include "framework/ui_anchor.h"

namespace tenfold {

// Uses Existing, not Instance, so a static call never creates a manager as a side effect.
PanelManager* PanelManager::Root() {
    PanelManager* root = Existing();
    if (!root) engine::Log::Error("PanelRoot did not initialized");
    return root;
}

void PanelManager::RegisterItem(const std::type_info& type, engine::Component* panel, bool clearTemplate,
                                std::string_view groupName) {
    WARN_RETURN_IF(!panel, "PanelManager: register " + ShortTypeName(type) + " with no panel");
    PanelItem item{panel, std::string(groupName), type, ShortTypeName(type)};
    // Lower case makes "Popup" and "popup" one key in showingPanels. The cast to unsigned char is
    // needed because tolower is undefined for negative char values.
    for (char& c : item.Group) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (item.Group.empty())
        panels.try_emplace(type, std::move(item));
    else
        panels.insert_or_assign(type, std::move(item));
    // Registering the same panel again under the same type must not add a second marker to its
    // object.
    for (auto* existing : panel->gameObject().GetComponents<PanelAutoUnRegister>())
        if (existing->panelType == &type) return;
    auto* unregister = panel->gameObject().AddComponent<PanelAutoUnRegister>();
    unregister->panelType = &type;
    unregister->clearTemplate = clearTemplate;
}

void PanelManager::Unregister(const std::type_info& panelType) {
    // Existing rather than Root: having no manager is normal during teardown and should not log an
    // error.
    PanelManager* root = Existing();
    if (!root) return;
    auto it = root->panels.find(panelType);
    WARN_RETURN_IF(it == root->panels.end(), "no item to Unregister " + ShortTypeName(panelType));
    // The key is computed from the entry, so this has to come before the entry is erased.
    root->showingPanels.erase(Key(it->second));
    root->panels.erase(it);
}

// A null result tells Show to go on and build the panel from its template.
engine::Component* PanelManager::ShowRegistered(const std::type_info& type) {
    auto it = panels.find(type);
    if (it == panels.end()) return nullptr;
    if (engine::Component* panel = it->second.Panel.Get()) {
        ShowItem(it->second);
        return panel;
    }
    showingPanels.erase(Key(it->second));
    panels.erase(it);
    return nullptr;
}

void PanelManager::ShowItem(const PanelItem& item) {
    engine::Component* panel = item.Panel.Get();
    if (!panel) return;
    // A key holds one record: if A is recorded under a group and B of that group is shown, only B
    // remains recorded. A itself is not hidden by this.
    showingPanels.insert_or_assign(Key(item), item);
    engine::GameObject& go = panel->gameObject();
    // With a ShowHidePanel, activation and sibling order are left to that component.
    if (auto* showHide = go.GetComponent<ShowHidePanel>()) {
        showHide->Show();
        return;
    }
    go.SetActive(true);
    go.transform().SetAsLastSibling(); // drawn above its siblings
}

void PanelManager::Hide(engine::Component* panelScript, bool is_destroy) {
    if (!panelScript) return;
    // Takes the dynamic type, so the panel is found only if it was registered under its most
    // derived class.
    Hide(typeid(*panelScript), is_destroy);
}

void PanelManager::Hide(const std::type_info& type, bool is_destroy) {
    PanelManager* root = Root();
    if (!root) return;
    auto it = root->panels.find(type);
    WARN_RETURN_IF(it == root->panels.end(), "Panel " + ShortTypeName(type) + " is not registered");
    // A copy, because HideItem may erase the map entry this came from.
    const PanelItem item = it->second;
    if (!item.Group.empty())
        if (auto shown = root->showingPanels.find(item.Group); shown != root->showingPanels.end()) {
            const std::string recorded = shown->second.TypeName;
            root->showingPanels.erase(shown);
            engine::Log::Warning("try hide : old panel " + recorded + " new Panel " + item.TypeName);
        }
    root->HideItem(item, is_destroy);
}

void PanelManager::HideItem(const PanelItem& item, bool is_destroy) {
    showingPanels.erase(Key(item));
    engine::Component* panel = item.Panel.Get();
    if (!panel) return;
    engine::GameObject& go = panel->gameObject();
    // A ShowHidePanel takes precedence over is_destroy, which matters only for panels without one.
    if (auto* showHide = go.GetComponent<ShowHidePanel>()) {
        showHide->Hide();
    } else if (is_destroy) {
        // Erased before the destroy, so the panel's PanelAutoUnRegister finds no entry and returns
        // without calling Unregister.
        panels.erase(item.Type);
        world().Destroy(&go);
    } else {
        go.SetActive(false);
    }
}

engine::GameObject* PanelManager::AddChild(engine::World& world, engine::GameObject* parent,
                                           const engine::Template& templ, std::string name) {
    engine::GameObject* go =
        world.Instantiate(templ, std::move(name), {}, engine::Quaternion::Identity(), parent);
    engine::Transform& t = go->transform();
    // The template's build function may have set its own transform, so the reset comes after
    // Instantiate.
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
    if (parent) go->SetLayer(parent->layer());
    return go;
}

// Tries the requested name, then an object called "Anchor", then one carrying a UIAnchor. With
// none of them the panel is made without a parent and keeps its own layer.
engine::GameObject* PanelManager::FindParent(std::string_view anchorName) const {
    if (engine::GameObject* named = world().Find(anchorName)) return named;
    if (engine::GameObject* anchor = world().Find("Anchor")) return anchor;
    if (auto* marker = world().FindObjectOfType<UIAnchor>()) return &marker->gameObject();
    return nullptr;
}

engine::GameObject* PanelManager::MakeFromTemplate(const std::type_info& type,
                                                   const UIPanelTemplateAttr* attr) {
    if (!attr) {
        engine::Log::Error("Panel " + ShortTypeName(type) + " has no valid attribute.");
        return nullptr;
    }
    TemplatesManager* templates = TemplatesManager::Instance(world());
    // TemplatesManager's Instance can give null, as when the world is quitting; that ends in the
    // same error as a missing asset.
    std::optional<engine::Template> templ =
        templates ? templates->GetAsset(attr->TemplatePath) : std::nullopt;
    if (!templ) {
        engine::Log::Error("cannot load " + std::string(attr->TemplatePath));
        return nullptr;
    }
    // The template's own placement, which AddChild resets, is given back afterwards.
    engine::Vector3 ownPosition;
    const engine::Template& make = *templ;
    // Captures locals by reference, so it must run before this function returns. It notes the
    // position right after the build, before AddChild zeroes it.
    auto placed = [&make, &ownPosition](engine::GameObject& go) {
        make(go);
        ownPosition = go.transform().localPosition();
    };
    engine::GameObject* go = AddChild(world(), FindParent(attr->AnchorName), placed,
                                      TemplatesManager::GetAssetName(attr->TemplatePath));
    // Only the position comes back: a template built at (0, 40, 0) returns there, but its root
    // rotation and scale stay reset.
    go->transform().SetLocalPosition(ownPosition);
    return go;
}

void PanelManager::OnDestroy() {
    // Destroying a panel unregisters it, so the walk is over copies.
    std::vector<engine::Weak<engine::Component>> owned;
    for (auto& [type, item] : panels) owned.push_back(item.Panel);
    // When a grouped registration has been replaced, the earlier panel may be recorded only here.
    for (auto& [name, item] : showingPanels) owned.push_back(item.Panel);
    // Cleared before destroying anything, so the panels' own unregistering finds no entries to
    // touch.
    panels.clear();
    showingPanels.clear();
    for (auto& panel : owned)
        if (engine::Component* live = panel.Get()) world().Destroy(&live->gameObject());
    // The base clears the stored instance, so Existing still returns this manager during the walk
    // above.
    KorvaSingleton::OnDestroy();
}

} // namespace tenfold
