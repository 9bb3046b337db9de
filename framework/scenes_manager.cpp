/*
 * Loads and unloads scenes by name through the world's scene manager. An asynchronous load with a
 * callback starts a sequence that waits for the operation to finish, while single unloads share
 * Unload, which runs its callback at once and only on success. The bulk unloads first gather
 * pointers and then act on them, so the list of open scenes is not changed while it is being
 * walked.
 */
#include "framework/scenes_manager.h"

#include <vector>

#include "engine/scene/world.h"

namespace tenfold {

using engine::LoadSceneMode;

static LoadSceneMode ModeOf(bool is_additive) {
    return is_additive ? LoadSceneMode::Additive : LoadSceneMode::Single;
}

void ScenesManager::GetScene(std::string_view asset_name, bool is_additive) {
    world().scenes.LoadScene(asset_name, ModeOf(is_additive));
}

std::shared_ptr<engine::AsyncOperation> ScenesManager::GetSceneAsync(std::string_view asset_name,
                                                                     bool is_additive, LoadDone action,
                                                                     bool is_allow_activation) {
    auto operation = world().scenes.LoadSceneAsync(asset_name, ModeOf(is_additive));
    // Leaving here means no sequence is started for a load that was refused, so its action never
    // runs.
    if (!operation) return nullptr;
    operation->allowSceneActivation = is_allow_activation;
    if (action) StartSequence(CallWhenDone(operation, std::move(action)));
    return operation;
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle by the time the wait ends.
engine::Sequence ScenesManager::CallWhenDone(std::shared_ptr<engine::AsyncOperation> operation,
                                             LoadDone action) {
    // Named, so the wait and its copy of the handle are destroyed once: this compiler can
    // destroy a temporary of a co_await expression twice.
    engine::WaitUntil loaded([operation] { return operation->isDone(); });
    co_await loaded;
    action(operation);
}

std::optional<SceneUnload> ScenesManager::Unload(engine::Scene* scene, const std::function<void()>& action) {
    if (!scene) return std::nullopt;
    // The name is copied before the unload, since the scene may not be readable afterwards.
    SceneUnload handle{scene->name()};
    if (!world().scenes.UnloadScene(scene)) return std::nullopt;
    if (action) action();
    return handle;
}

void ScenesManager::UnLoadAllScene() {
    auto& scenes = world().scenes;
    std::vector<engine::Scene*> others;
    for (auto& scene : scenes.openScenes())
        if (scene.get() != scenes.activeScene()) others.push_back(scene.get());
    for (engine::Scene* scene : others) scenes.UnloadScene(scene);
    if (engine::Scene* active = scenes.activeScene()) scenes.UnloadScene(active);
}

void ScenesManager::UnLoadAllOtherScene(std::string_view currentScene, std::string_view scene2,
                                        const std::function<void()>& callback) {
    auto& scenes = world().scenes;
    // When currentScene is not open the active scene stays as it was, yet the others are still
    // unloaded.
    if (engine::Scene* current = scenes.GetSceneByName(currentScene)) scenes.SetActiveScene(current);
    std::vector<engine::Scene*> others;
    for (auto& scene : scenes.openScenes())
        if (scene->name() != currentScene && scene->name() != scene2) others.push_back(scene.get());
    for (engine::Scene* scene : others) scenes.UnloadScene(scene);
    if (callback) callback();
}

std::optional<SceneUnload> ScenesManager::UnLoadScene(std::string_view currentScene,
                                                      const std::function<void()>& action) {
    return Unload(world().scenes.GetSceneByName(currentScene), action);
}

std::optional<SceneUnload> ScenesManager::UnLoadDuplicateScene(std::string_view currentScene,
                                                               const std::function<void()>& action) {
    // With A, B, A open and the name A, seen reaches 1 at the first scene and 2 at the third,
    // which is the one unloaded. Returning at once ends the walk before the changed list is read
    // again.
    int seen = 0;
    for (auto& scene : world().scenes.openScenes())
        if (scene->name() == currentScene && ++seen == 2) return Unload(scene.get(), action);
    return std::nullopt;
}

} // namespace tenfold
