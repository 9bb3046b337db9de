/*
 * Loads resources by path and keeps one inactive copy per template path for callers that want a
 * component from it. Dormant tries its cache first, then instantiates the template under a shared
 * shelf made when first needed.
 */
#include "framework/templates_manager.h"

#include "engine/scene/world.h"

namespace tenfold {

engine::Resources& TemplatesManager::resources() const {
    return world().System<engine::Resources>();
}

std::string TemplatesManager::GetAssetName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

engine::GameObject* TemplatesManager::Dormant(std::string_view template_name) {
    // A weak entry whose copy was destroyed reads as empty, so the code falls through and makes
    // the copy again.
    if (auto it = dormant_.find(template_name); it != dormant_.end())
        if (engine::GameObject* copy = it->second.Get()) return copy;
    std::optional<engine::Template> make = GetAsset(template_name);
    if (!make) return nullptr;
    if (!shelf_) {
        engine::GameObject* shelf = world().CreateObject("Dormant", &gameObject());
        shelf->SetActive(false);
        shelf_ = shelf;
    }
    engine::GameObject* copy = world().Instantiate(*make, GetAssetName(template_name), {}, {}, shelf_.Get());
    dormant_[std::string(template_name)] = copy;
    return copy;
}

} // namespace tenfold
