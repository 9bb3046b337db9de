#pragma once
// Scenes by name on the engine's scene manager, kept across scene loads. Unloading is
// immediate in this engine, so an unload's handle is done when it is returned. The only
// open scene is never unloaded: a request for it is refused quietly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "framework/korva_singleton.h"

namespace tenfold {

struct SceneUnload {
    std::string sceneName;
    bool isDone = true;
};

class ScenesManager final : public KorvaSingleton<ScenesManager> {
public:
    using LoadDone = std::function<void(const std::shared_ptr<engine::AsyncOperation>&)>;

    ScenesManager() { dontDestroyOnLoad = true; }

    // Takes effect at the end of the frame.
    void GetScene(std::string_view asset_name, bool is_additive);
    // Nothing for a scene not in the build. `action` runs once the load has completed,
    // in the frame after the scene came in.
    std::shared_ptr<engine::AsyncOperation> GetSceneAsync(std::string_view asset_name, bool is_additive,
                                                          LoadDone action, bool is_allow_activation);

    // Every open scene but the active one, then the active one (which stays when it is last).
    void UnLoadAllScene();
    // Makes `currentScene` active and unloads every scene named neither it nor `scene2`;
    // `callback` runs at once.
    void UnLoadAllOtherScene(std::string_view currentScene, std::string_view scene2,
                             const std::function<void()>& callback = {});
    // The first open scene of that name; nothing (and no call) when none can go.
    std::optional<SceneUnload> UnLoadScene(std::string_view currentScene,
                                           const std::function<void()>& action = {});
    // The second open scene of that name; nothing (and no call) when there is none.
    std::optional<SceneUnload> UnLoadDuplicateScene(std::string_view currentScene,
                                                    const std::function<void()>& action = {});

private:
    engine::Sequence CallWhenDone(std::shared_ptr<engine::AsyncOperation> operation, LoadDone action);
    std::optional<SceneUnload> Unload(engine::Scene* scene, const std::function<void()>& action);
};

} // namespace tenfold
