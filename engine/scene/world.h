#pragma once
// The world runs one frame at a time on one thread:
//   dispatch queue -> Start of new components -> fixed steps (FixedUpdate, physics and
//   contacts, fixed-step waits) -> PreUpdate systems (input) -> Update -> sequences and
//   delayed calls -> Update systems (tweens, animators, agents) -> LateUpdate ->
//   end-of-frame waits -> destruction -> scene loads.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/dispatch_queue.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/sequence/delayed_calls.h"
#include "engine/sequence/scheduler.h"

namespace engine {

// A per-world service stepped by the frame loop (physics, navigation, tweens...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void FixedStep() {}
    virtual void PreUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void EndOfFrame() {}
};

class World {
public:
    explicit World(std::uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock clock;
    Random random;
    DispatchQueue dispatch;
    Scheduler sequences{clock};
    DelayedCalls delayed{clock};
    SceneManager scenes{*this};
    Layers layers;

    // One frame of `unscaledSeconds`.
    void Step(double unscaledSeconds);

    // A new active root object in the scene being built, else the active scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds an object from a template function under a lifecycle batch: Awake runs after
    // the template has set every field.
    GameObject* Instantiate(const std::function<void(GameObject&)>& templ, std::string name, Vector3 position,
                            Quaternion rotation, GameObject* parent = nullptr);

    // Destruction takes effect at the end of the frame, or after `delaySeconds`.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Objects created inside a batch awaken together when the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // Active objects of the open scenes, by name or by a path of names ("Canvas/PopUp").
    GameObject* Find(std::string_view path) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every object of the open scenes, depth first in sibling order.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;
    // The same for a `fn` that changes no hierarchy: nothing is copied on the way.
    void VisitObjects(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;

    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // Sends OnApplicationQuit once and marks the world as quitting.
    void Quit();
    bool isQuitting() const { return quitting_; }

    template <class S> S& System();
    template <class S> S* FindSystem() const;

    std::size_t objectCount() const { return objects_.size(); }
    // Grows by one with every object created; a lookup cached by name stays valid while it
    // stands still (destroyed objects read as none through their weak handles).
    std::uint64_t objectsCreated() const { return objectsCreated_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Scene;

    void OnComponentAttached(Component& c);
    void BringUp(GameObject& go);
    void Enable(Component& c);
    void Disable(Component& c);
    void Activated(GameObject& go);
    void Deactivated(GameObject& go);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RunPendingStarts();
    void ProcessDestroys();
    enum Pass { UPDATE, FIXED, LATE };
    void AddToPasses(Component& c);
    void RemoveFromPasses(Component& c);
    void RunPass(Pass pass);
    void RemoveFromPassOnly(Component& c, Pass pass);
    void Compact(Pass pass);
    void EachSystem(void (WorldSystem::*hook)());

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Weak<GameObject>> batch_;
    int batchDepth_ = 0;
    Scene* buildTarget_ = nullptr;
    std::vector<Weak<Component>> pendingStarts_;
    std::vector<Component*> passes_[3];
    std::unordered_map<const Component*, std::size_t> slots_[3];
    bool passDirty_[3] = {false, false, false};
    std::vector<Weak<GameObject>> destroyQueue_;
    std::vector<Weak<Component>> componentDestroyQueue_;
    std::vector<std::pair<Micros, Weak<GameObject>>> delayedDestroys_;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
    bool paused_ = false;
    bool quitting_ = false;
    std::uint64_t objectsCreated_ = 0;
    TypeMatches typeMatches_; // the destructor's body removes the objects, which use it
};

// The visit leaves out inactive branches whole: every object it reaches is active in the
// hierarchy, unless inactive ones were asked for.
template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    VisitObjects(
        [&](GameObject& go) {
            if (!found) found = go.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    VisitObjects([&](GameObject& go) { go.AppendComponents(out); }, includeInactive);
    return out;
}

template <class S> S& World::System() {
    if (auto* s = FindSystem<S>()) return *s;
    auto owned = std::make_unique<S>(*this);
    S* raw = owned.get();
    systems_.emplace_back(std::type_index(typeid(S)), std::move(owned));
    return *raw;
}

template <class S> S* World::FindSystem() const {
    for (auto& [type, sys] : systems_)
        if (type == std::type_index(typeid(S))) return static_cast<S*>(sys.get());
    return nullptr;
}

} // namespace engine
