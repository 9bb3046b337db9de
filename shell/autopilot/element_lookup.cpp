/*
 * Answers path lookups in two steps: an index gives the objects that bear the path's last name,
 * then a filter keeps the live UI elements whose path fits. The public queries share one result
 * list, so each lookup overwrites the one before.
 */
#include "shell/autopilot/element_lookup.h"

#include "engine/ui/ui_query.h"

namespace tenfold {

namespace ui = engine::ui;

const std::vector<engine::Weak<engine::GameObject>>& ElementLookup::Named(std::string_view name) {
    // created_ starts at the largest value, so the first call fills it in too.
    if (world_.objectsCreated() != created_) {
        // A new object may carry any name, and a world that grows rehashes its order.
        named_.clear();
        created_ = world_.objectsCreated();
    }
    auto it = named_.find(std::string(name));
    if (it != named_.end()) return it->second;
    std::vector<engine::Weak<engine::GameObject>> found;
    world_.ForEachObject([&](engine::GameObject& go) {
        if (go.name() == name) found.emplace_back(&go);
    });
    // An empty list is stored as well, which spares another walk for a name that nothing bears.
    return named_.emplace(std::string(name), std::move(found)).first->second;
}

const std::vector<engine::GameObject*>& ElementLookup::Matches(std::string_view path) {
    matches_.clear();
    std::string_view last = path;
    while (!last.empty() && last.back() == '/') last.remove_suffix(1);
    // "WinUI/NextLevel" is looked up as "NextLevel"; a path without a slash is taken whole.
    last = last.substr(last.rfind('/') == std::string_view::npos ? 0 : last.rfind('/') + 1);
    if (last.empty()) return matches_;
    for (const auto& weak : Named(last)) {
        engine::GameObject* go = weak.Get();
        if (go && !go->IsDestroyed() && ui::IsElement(*go) && ui::MatchesPath(*go, path))
            matches_.push_back(go);
    }
    return matches_;
}

engine::GameObject* ElementLookup::Find(std::string_view path) {
    const auto& found = Matches(path);
    for (auto* go : found)
        if (ui::IsVisible(*go)) return go;
    for (auto* go : found)
        if (go->activeInHierarchy()) return go;
    return found.empty() ? nullptr : found.front();
}

bool ElementLookup::IsVisible(std::string_view path) {
    engine::GameObject* go = Find(path);
    return go && ui::IsVisible(*go);
}

engine::GameObject* ElementLookup::Tappable(std::string_view path) {
    // Unlike Find, this passes over a visible match that is disabled and tries the next.
    for (auto* go : Matches(path))
        if (ui::IsVisible(*go) && ui::IsInteractable(*go)) return go;
    return nullptr;
}

} // namespace tenfold
