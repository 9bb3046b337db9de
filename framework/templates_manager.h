#pragma once
// Object templates from the resource folder "Prefabs/", kept across scene loads.
//   auto popup = TemplatesManager::Instance(world)->GetAsset("PopUp/PopUpGift");
// Missing resources give an empty result, never an error.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/resources/resources.h"
#include "framework/korva_singleton.h"

namespace tenfold {

class TemplatesManager final : public KorvaSingleton<TemplatesManager> {
public:
    static constexpr std::string_view FOLDER = "Prefabs/";

    TemplatesManager() { dontDestroyOnLoad = true; }

    // "Prefabs/" + name as the requested kind: an object template (the default), a
    // picture or a text.
    template <class T = engine::Template> std::optional<T> GetAsset(std::string_view template_name) const;

    // The component of the template's object, as the template makes it. The object is made
    // once per path, dormant under this manager (inactive, so nothing on it wakes or runs),
    // and lives as long as the manager; nothing when the template or the component is missing.
    template <class T> T* GetAssetWithComponent(std::string_view template_name);

    // The part after the last "/": "UI/PopUp/Win" gives "Win"; "Win" and "" give themselves.
    static std::string GetAssetName(std::string_view path);

private:
    engine::Resources& resources() const;
    engine::GameObject* Dormant(std::string_view template_name);

    engine::Weak<engine::GameObject> shelf_; // the inactive parent of dormant copies
    std::map<std::string, engine::Weak<engine::GameObject>, std::less<>> dormant_;
};

template <class T> std::optional<T> TemplatesManager::GetAsset(std::string_view template_name) const {
    const std::string path = std::string(FOLDER) + std::string(template_name);
    if constexpr (std::is_same_v<T, engine::Template>) {
        const engine::Template* found = resources().GetTemplate(path);
        if (!found || !*found) return std::nullopt;
        return *found;
    } else if constexpr (std::is_same_v<T, engine::Sprite>) {
        return resources().GetSprite(path);
    } else {
        static_assert(std::is_same_v<T, std::string>, "templates, pictures or texts");
        return resources().LoadText(path);
    }
}

template <class T> T* TemplatesManager::GetAssetWithComponent(std::string_view template_name) {
    engine::GameObject* copy = Dormant(template_name);
    return copy ? copy->GetComponent<T>() : nullptr;
}

} // namespace tenfold
