/*
 * Maintains each scene's ordered root list and turns load requests into open scenes. A request is
 * resolved to a position in entries_, waits in pending_ or async_, and is built by Activate when
 * ProcessLoads runs. Root lists may hold null slots, counted by vacant_, which must be squeezed
 * out before anything reads the order or renumbers it.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Scene::AddRoot(GameObject* go) {
    // Vacant slots count towards the size, so this is the true position in the vector.
    go->rootSlot_ = roots_.size();
    roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
    // RenumberRoots dereferences every slot from its start onwards, so no null may remain when it
    // runs.
    CompactRoots();
    const auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it == roots_.end()) return;
    const auto from = static_cast<std::size_t>(it - roots_.begin());
    roots_.erase(it);
    RenumberRoots(from);
}

void Scene::VacateRoot(GameObject* go) {
    // The stored slot is a hint that can be out of date, so it is trusted only if it still holds
    // this object; otherwise the slower search takes over.
    if (go->rootSlot_ < roots_.size() && roots_[go->rootSlot_] == go) {
        roots_[go->rootSlot_] = nullptr;
        ++vacant_;
    } else {
        RemoveRoot(go);
    }
}

void Scene::CompactRoots() const {
    if (vacant_ == 0) return;
    // For example, A, null, C becomes A, C, and C's slot drops from 2 to 1.
    std::erase(roots_, nullptr);
    vacant_ = 0;
    RenumberRoots(0);
}

void Scene::RenumberRoots(std::size_t from) const {
    for (std::size_t i = from; i < roots_.size(); ++i) roots_[i]->rootSlot_ = i;
}

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
    entries_.push_back({std::move(name), buildIndex, std::move(builder)});
}

int SceneManager::sceneCountInBuildSettings() const {
    int n = 0;
    for (auto& e : entries_)
        if (e.buildIndex >= 0) ++n;
    return n;
}

std::optional<int> SceneManager::Find(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> SceneManager::FindIndex(int buildIndex) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (buildIndex >= 0 && entries_[i].buildIndex == buildIndex) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> SceneManager::Resolve(int buildIndex) const {
    auto e = FindIndex(buildIndex);
    if (!e) Log::Warning("no scene at build index " + std::to_string(buildIndex));
    return e;
}

std::optional<int> SceneManager::Resolve(std::string_view name) const {
    auto e = Find(name);
    if (!e) Log::Warning("scene not in the build: " + std::string(name));
    return e;
}

bool SceneManager::Queue(std::optional<int> entry, LoadSceneMode mode) {
    if (!entry) return false;
    pending_.emplace_back(*entry, mode);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::QueueAsync(std::optional<int> entry, LoadSceneMode mode) {
    if (!entry) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->entry_ = *entry;
    op->mode_ = mode;
    // The caller and the queue share one operation, so a gate the caller opens later is seen by
    // ProcessLoads.
    async_.push_back(op);
    return op;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Queue(Resolve(buildIndex), mode);
}
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Queue(Resolve(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueAsync(Resolve(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return QueueAsync(Resolve(name), mode);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : open_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene& SceneManager::keptScene() {
    // This scene is never put in open_, so a Single load does not close it, and neither
    // GetSceneByName nor SetActiveScene will find it.
    if (!kept_) kept_ = std::make_unique<Scene>(world_, "DontDestroyOnLoad", -1);
    return *kept_;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : open_)
        if (s.get() == scene) {
            if (active_ != scene) {
                active_ = scene;
                Log::Info("scene active: " + scene->name() + " (build index " +
                          std::to_string(scene->buildIndex()) + ")");
            }
            return true;
        }
    return false;
}

void SceneManager::Close(Scene* scene) {
    // A copy, so the loop holds steady even if destroying an object edits the scene's own list.
    auto roots = scene->rootObjects();
    for (auto* go : roots) world_.DestroyNow(go);
    scene->roots_.clear();
    scene->vacant_ = 0;
}

bool SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning("unload: no open scene named " + std::string(name));
        return false;
    }
    return UnloadScene(scene);
}

bool SceneManager::UnloadScene(Scene* scene) {
    auto it = std::find_if(open_.begin(), open_.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == open_.end()) return false;
    if (open_.size() <= 1) return false; // the only open scene stays
    // The objects are destroyed while their Scene still exists; erasing it from open_ frees it.
    Close(scene);
    std::erase_if(open_, [scene](auto& s) { return s.get() == scene; });
    if (active_ == scene) SetActiveScene(open_.front().get());
    return true;
}

void SceneManager::Activate(int entry, LoadSceneMode mode) {
    const Entry& e = entries_[static_cast<std::size_t>(entry)];
    if (mode == LoadSceneMode::Single) {
        for (auto& s : open_) Close(s.get());
        open_.clear();
        active_ = nullptr;
    }
    open_.push_back(std::make_unique<Scene>(world_, e.name, e.buildIndex));
    Scene* scene = open_.back().get();
    world_.BeginBatch();
    // The previous target is put back after the builder returns, so building this scene does not
    // disturb an outer one.
    Scene* saved = world_.buildTarget_;
    world_.buildTarget_ = scene;
    if (e.builder) e.builder(*scene);
    world_.buildTarget_ = saved;
    if (mode == LoadSceneMode::Single || !active_) SetActiveScene(scene);
    world_.EndBatch();
    // Copied so that a listener may add another during the loop; the newcomer is first called on
    // the next load.
    auto listeners = listeners_;
    for (auto& fn : listeners) fn(*scene);
}

void SceneManager::ProcessLoads() {
    // Background loads: "loading" takes three frames, then waits at 0.9 for the gate.
    std::vector<std::shared_ptr<AsyncOperation>> ready;
    for (auto& op : async_) {
        // Progress goes 0.3, 0.6, 0.9. The tiny extra keeps float rounding from leaving the third
        // step just short and costing a fourth frame.
        if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + 0.3f + 1e-6f);
        if (op->progress_ >= 0.9f) op->progress_ = 0.9f;
        if (op->progress_ >= 0.9f && op->allowSceneActivation) ready.push_back(op);
    }
    // The queue is emptied before any scene is built, so a load requested by a builder or listener
    // waits for the next pass instead of changing the list being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [entry, mode] : pending) Activate(entry, mode);
    for (auto& op : ready) {
        std::erase(async_, op);
        Activate(op->entry_, op->mode_);
        // Marked done only after Activate returns, so loaded listeners still see 0.9 and isDone()
        // false.
        op->progress_ = 1.0f;
        op->done_ = true;
    }
}

} // namespace engine
