#pragma once
// A world with a canvas holding "Canvas/PopUp", the panel registry, and the menu pop-ups
// registered as templates that count how often they are made.
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "framework/panel_manager.h"

namespace tenfold {

struct PanelWorld {
    engine::TestWorld world;
    engine::Resources& resources = world.System<engine::Resources>();
    std::map<std::string, int> made; // template path → objects made from it
    PanelManager* manager = nullptr;

    explicit PanelWorld(bool withPopUpParent = true) {
        engine::Log::ClearRecent();
        world.scenes.Register("Menu", 0, [this, withPopUpParent](engine::Scene&) {
            auto* canvas = engine::ui::CreateCanvas(world, "Canvas");
            if (withPopUpParent) engine::ui::CreatePanel(&canvas->gameObject(), "PopUp");
        });
        world.scenes.LoadScene("Menu");
        world.Frame();
        manager = PanelManager::Instance(world);
    }

    // "Prefabs/<path>" makes a panel object with a rectangle, a `main` child and component T.
    template <class T> void AddTemplate(std::string path, engine::Vector3 ownPosition = {0, 50, 0}) {
        resources.RegisterTemplate("Prefabs/" + path, [this, path, ownPosition](engine::GameObject& go) {
            ++made[path];
            go.AddComponent<engine::ui::RectTransform>();
            go.transform().SetLocalPosition(ownPosition);
            engine::GameObject* content = go.world().CreateObject("main", &go);
            content->AddComponent<engine::ui::RectTransform>();
            if constexpr (!std::is_same_v<T, void>) {
                T* panel = go.AddComponent<T>();
                if constexpr (std::is_base_of_v<BasePanel, T>) panel->main = content;
            }
        });
    }
    engine::GameObject* PopUpParent() { return world.Find("Canvas/PopUp"); }
};

} // namespace tenfold
