#pragma once
// Scenes: a build-index table of scenes built in code by registered builders, loaded by
// index or name, replacing or additive, at once or in the background behind a gate.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex)
        : world_(world), name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    // -1 for a scene outside the build-index table.
    int buildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& rootObjects() const {
        CompactRoots();
        return roots_;
    }
    World& world() const { return world_; }
    // Creates an object in this scene, as a root or under `parent`.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;
    // Roots in sibling order. A destroyed root leaves an empty slot instead of shifting every
    // later root, so a frame that destroys thousands of them stays linear; readers compact.
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void VacateRoot(GameObject* go);
    void CompactRoots() const;
    void RenumberRoots(std::size_t from) const;

    World& world_;
    std::string name_;
    int buildIndex_;
    mutable std::vector<GameObject*> roots_;
    mutable std::size_t vacant_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// A background load. Progress runs 0 to 0.9 while the gate is closed; 0.9 means
// loaded and waiting. Opening the gate replaces (or joins) the scene at the end of a frame.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    int entry_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // buildIndex -1: known by name only.
    void Register(std::string name, int buildIndex, SceneBuilder builder);
    bool HasScene(std::string_view name) const { return Find(name).has_value(); }
    bool HasBuildIndex(int buildIndex) const { return FindIndex(buildIndex).has_value(); }
    int sceneCountInBuildSettings() const;

    // Loads take effect at the end of the frame. Unknown scenes log a warning and return false.
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Refuses (false) to unload the only open scene.
    bool UnloadScene(std::string_view name);
    // The same for one open scene, when several share a name.
    bool UnloadScene(Scene* scene);

    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& openScenes() const { return open_; }
    Scene* GetSceneByName(std::string_view name) const;
    // The scene that keeps objects across loads; created on first use.
    Scene& keptScene();

    // Called once a newly loaded scene is built and awake.
    void AddLoadedListener(std::function<void(Scene&)> fn) { listeners_.push_back(std::move(fn)); }

    // The world's end-of-frame pass.
    void ProcessLoads();

private:
    friend class World;
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    std::optional<int> Find(std::string_view name) const;
    std::optional<int> FindIndex(int buildIndex) const;
    // The table entry, or nothing after a warning that names what was asked for.
    std::optional<int> Resolve(int buildIndex) const;
    std::optional<int> Resolve(std::string_view name) const;
    bool Queue(std::optional<int> entry, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueAsync(std::optional<int> entry, LoadSceneMode mode);
    void Activate(int entry, LoadSceneMode mode);
    void Close(Scene* scene);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> open_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::vector<std::pair<int, LoadSceneMode>> pending_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    std::vector<std::function<void(Scene&)>> listeners_;
};

} // namespace engine
