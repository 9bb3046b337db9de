/*
 * Owns the game objects, takes their components through their lifecycle and runs the frame. A
 * component is awoken, enabled, queued for Start and only then added to the per-frame passes;
 * flags on the component record how far it has come. Destroy merely marks and queues, and
 * ProcessDestroys does the removal near the end of Step. Callbacks can re-enter this code, so
 * flags are set before the callback they guard, and lists that may change are walked by index or
 * from a copy.
 */
#include "engine/scene/world.h"

#include <cassert>

namespace engine {

World::World(std::uint64_t seed) : random(seed) {
    // A world always has an active scene, so objects made before any load have a home.
    scenes.open_.push_back(std::make_unique<Scene>(*this, "Untitled", -1));
    scenes.active_ = scenes.open_.back().get();
}

World::~World() {
    // Set first, so code that runs while the scenes close already sees isQuitting() as true.
    quitting_ = true;
    for (auto& s : scenes.open_) scenes.Close(s.get());
    if (scenes.kept_) scenes.Close(scenes.kept_.get());
    sequences.StopEverything();
    objects_.clear();
    systems_.clear();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    // A parent's scene wins over the build target, so a child is in the same scene as its parent.
    Scene* scene = parent ? parent->scene() : (buildTarget_ ? buildTarget_ : scenes.activeScene());
    auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject* go = owned.get();
    objects_.emplace(go, std::move(owned));
    ++objectsCreated_;
    if (parent) {
        // Both sides of the link are written together. The new object becomes the last sibling.
        go->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&go->transform_);
    } else if (scene) {
        scene->AddRoot(go);
    }
    if (batchDepth_ > 0) batch_.emplace_back(go);
    return go;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    // Saved and restored rather than cleared, so a nested call for another scene gives the outer
    // build its target back.
    Scene* saved = world_.buildTarget_;
    world_.buildTarget_ = this;
    GameObject* go = world_.CreateObject(std::move(name), parent);
    world_.buildTarget_ = saved;
    return go;
}

GameObject* World::Instantiate(const std::function<void(GameObject&)>& templ, std::string name,
                               Vector3 position, Quaternion rotation, GameObject* parent) {
    BeginBatch();
    GameObject* go = CreateObject(std::move(name), parent);
    // Set after parenting, so position and rotation are world values even under a parent. The
    // batch is still open, so Awake already finds the final pose.
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    if (templ) templ(*go);
    EndBatch();
    return go;
}

void World::EndBatch() {
    assert(batchDepth_ > 0);
    if (--batchDepth_ > 0) return;
    // Awake may open a batch of its own and fill batch_ again, so this one is taken out first.
    // Objects come up in creation order; those destroyed or inactive by now are passed over.
    auto batch = std::move(batch_);
    batch_.clear();
    for (auto& w : batch)
        if (auto* go = w.Get(); go && !go->destroyPending_ && go->activeInHierarchy()) BringUp(*go);
}

void World::OnComponentAttached(Component& c) {
    // An object still waiting in an open batch gets its Awake from EndBatch, once its fields are
    // set. On an inactive object nothing happens yet; BringUp catches up when it is activated.
    GameObject& go = c.gameObject();
    if (batchDepth_ > 0 && std::find(batch_.begin(), batch_.end(), Weak<GameObject>(&go)) != batch_.end())
        return;
    if (!go.activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    Enable(c);
}

void World::BringUp(GameObject& go) {
    // Index loop: Awake may add components to its own object.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        // The reference is to the component itself, not to its place in the list, so it survives
        // growth of the list during Awake.
        Component& c = *go.components_[i];
        if (c.destroyed_ || !go.activeInHierarchy()) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        // Asked again because Awake may have deactivated the object.
        if (go.activeInHierarchy()) Enable(c);
    }
}

// Calling this twice is harmless: enableCalled_ lets OnEnable through once until Disable clears
// it. The first time, the component waits for Start; after that it rejoins the passes directly.
void World::Enable(Component& c) {
    if (!c.enabled_ || c.enableCalled_ || c.destroyed_ || !c.awoken_) return;
    c.enableCalled_ = true;
    c.OnEnable();
    if (!c.enableCalled_) return; // disabled again inside OnEnable
    if (!c.started_) {
        // A component disabled and enabled again before its Start is still in the queue, and the
        // flag prevents a second entry.
        if (!c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStarts_.emplace_back(&c);
        }
    } else {
        AddToPasses(c);
    }
}

// Only undoes an Enable that happened, so OnDisable pairs with OnEnable. An entry in
// pendingStarts_ stays behind, and RunPendingStarts skips it if the component is still disabled.
void World::Disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    RemoveFromPasses(c);
    c.OnDisable();
}

void World::Activated(GameObject& go) {
    if (batchDepth_ > 0 && std::find(batch_.begin(), batch_.end(), Weak<GameObject>(&go)) != batch_.end())
        return;
    BringUp(go);
    // Copied because callbacks may reparent children. A child with activeSelf_ off keeps its whole
    // branch asleep, and the parent is checked again before each child in case a callback switched
    // it off.
    auto children = go.transform_.children_;
    for (auto* t : children)
        if (t->gameObject().activeSelf_ && go.activeInHierarchy()) Activated(t->gameObject());
}

void World::Deactivated(GameObject& go) {
    for (auto& c : go.components_) {
        Disable(*c);
        // Sequences are stopped for disabled components as well, since the whole object goes
        // inactive.
        sequences.StopAll(c.get());
    }
    auto children = go.transform_.children_;
    for (auto* t : children)
        if (t->gameObject().activeSelf_) Deactivated(t->gameObject());
}

void World::AddToPasses(Component& c) {
    // Must follow the order of the Pass enum: UPDATE, FIXED, LATE.
    const bool skip[3] = {c.noUpdate_, c.noFixedUpdate_, c.noLateUpdate_};
    for (int p = 0; p < 3; ++p) {
        // The slot lookup makes a repeated call harmless, for example when Start itself disables
        // and enables the component and RunPendingStarts then adds it again.
        if (skip[p] || slots_[p].count(&c)) continue;
        slots_[p][&c] = passes_[p].size();
        passes_[p].push_back(&c);
    }
}

void World::RemoveFromPasses(Component& c) {
    for (int p = 0; p < 3; ++p) {
        auto it = slots_[p].find(&c);
        if (it == slots_[p].end()) continue;
        // The slot is emptied, not erased: RunPass may be walking this list, and erasing would
        // shift the components after it. Compact closes the gaps later.
        passes_[p][it->second] = nullptr;
        slots_[p].erase(it);
        passDirty_[p] = true;
    }
}

// Keeps the order and corrects the stored indices. With [A, null, B], B moves from 2 to 1, its
// slot becomes 1 and the list shrinks to two. It must not run while the same list is being walked.
void World::Compact(Pass pass) {
    if (!passDirty_[pass]) return;
    auto& list = passes_[pass];
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) {
            list[out] = list[i];
            slots_[pass][list[out]] = out;
            ++out;
        }
    list.resize(out);
    passDirty_[pass] = false;
}

void World::RunPass(Pass pass) {
    auto& list = passes_[pass];
    const std::size_t n = list.size(); // components joining now run from the next pass
    for (std::size_t i = 0; i < n; ++i) {
        // Read by index each time, as a component joining may reallocate the list.
        Component* c = list[i];
        if (!c) continue;
        switch (pass) {
        case UPDATE:
            c->Update();
            // If the flag is set once the hook returns, the component leaves this pass but stays
            // in the others.
            if (c->noUpdate_) RemoveFromPassOnly(*c, pass);
            break;
        case FIXED:
            c->FixedUpdate();
            if (c->noFixedUpdate_) RemoveFromPassOnly(*c, pass);
            break;
        case LATE:
            c->LateUpdate();
            if (c->noLateUpdate_) RemoveFromPassOnly(*c, pass);
            break;
        }
    }
    Compact(pass);
}

void World::RemoveFromPassOnly(Component& c, Pass pass) {
    auto it = slots_[pass].find(&c);
    // The hook may have disabled its own component, which has then left the pass already.
    if (it == slots_[pass].end()) return;
    passes_[pass][it->second] = nullptr;
    slots_[pass].erase(it);
    passDirty_[pass] = true;
}

void World::RunPendingStarts() {
    // Starts may enable further components; those start in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        // Cleared before the checks, so a component skipped for being disabled can be queued again
        // by a later Enable.
        c->pendingStart_ = false;
        // An object destroyed before its first frame never starts.
        if (c->started_ || c->destroyed_ || !c->enableCalled_ || c->gameObject_->destroyPending_) continue;
        // Set before Start, so enabling again inside Start goes to the passes and not back into
        // the queue.
        c->started_ = true;
        c->Start();
        if (c->enableCalled_ && !c->destroyed_) AddToPasses(*c);
    }
    pendingStarts_.clear();
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyPending_) return;
    // A delayed request does not mark the object, so further requests are still accepted and the
    // earliest takes effect. Asked at 5 s with a delay of 2, it falls due at 7 s; if the object is
    // gone by then, the weak handle yields nothing.
    if (delaySeconds > 0.0f) {
        delayedDestroys_.emplace_back(clock.timeUs() + ToMicros(delaySeconds), Weak<GameObject>(object));
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // The mark blocks any later Enable at once, but a component already in a pass keeps its calls
    // until the queue is processed.
    component->destroyed_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void World::DestroyComponentNow(Component* c) {
    c->destroyed_ = true;
    Disable(*c);
    sequences.StopAll(c);
    delayed.CancelAll(c);
    // A component that never had Awake gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
    // The passes hold raw pointers, so the component must be out of them before it is freed.
    RemoveFromPasses(*c);
    auto& list = c->gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            break; // `owned` dies here, after it left the list
        }
}

void World::DestroyNow(GameObject* go) {
    // The map is searched by address alone, so the object is not touched until it is known to
    // exist.
    if (!go || !objects_.count(go)) return;
    go->destroyPending_ = true;
    // Children go first, so a parent's OnDestroy never sees half-destroyed children.
    auto children = go->transform_.children_;
    for (auto* t : children) DestroyNow(&t->gameObject());
    // All components are disabled and their sequences and delayed calls dropped before the first
    // OnDestroy runs.
    for (auto& c : go->components_) {
        c->destroyed_ = true;
        Disable(*c);
        sequences.StopAll(c.get());
        delayed.CancelAll(c.get());
    }
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component& c = *go->components_[i];
        if (c.awoken_) c.OnDestroy();
        RemoveFromPasses(c);
    }
    delayed.CancelAll(go);
    if (go->transform_.parent_)
        go->transform_.Detach();
    else if (go->scene_)
        go->scene_->VacateRoot(go);
    // The map owns the object, so this frees it. It comes last because everything above still uses
    // it.
    objects_.erase(go);
}

void World::ProcessDestroys() {
    const Micros now = clock.timeUs();
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->first <= now) {
            // Without a delay, Destroy only adds to destroyQueue_, so the iterator stays valid and
            // the object still dies in this frame.
            if (auto* go = it->second.Get()) Destroy(go);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may request more destruction, so this repeats until both queues are empty. Each
    // queue is moved out first, so new requests do not disturb the walk.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& w : comps)
            if (auto* c = w.Get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : objs)
            if (auto* go = w.Get()) DestroyNow(go);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, even when a child was passed, because an object shares its parent's
    // scene.
    GameObject* root = &object->transform_.root()->gameObject();
    Scene& kept = scenes.keptScene();
    if (root->scene_ == &kept) return;
    if (root->scene_) root->scene_->RemoveRoot(root);
    kept.AddRoot(root);
    // Each object has its own scene_, so all descendants are updated, with an explicit stack
    // instead of recursion.
    std::vector<Transform*> stack{&root->transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().scene_ = &kept;
        for (auto* ch : t->children_) stack.push_back(ch);
    }
}

namespace {

// A level of the tree as the walk goes over it: a copy when `fn` may change the hierarchy.
template <bool copying, class List> decltype(auto) Level(const List& list) {
    if constexpr (copying)
        return List(list);
    else
        return (list);
}

// An object with activeSelf off ends the walk for its branch. `fn` runs before the children are
// read, so children it adds are visited too.
template <bool copying>
void Walk(GameObject& go, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!includeInactive && !go.activeSelf()) return;
    fn(go);
    for (auto* t : Level<copying>(go.transform().children()))
        Walk<copying>(t->gameObject(), fn, includeInactive);
}

// Only roots are checked for destruction here; a caller that minds destroyed children tests for
// them itself, as Find does.
template <bool copying>
void WalkScene(const Scene& s, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    for (auto* go : Level<copying>(s.rootObjects()))
        if (!go->IsDestroyed()) Walk<copying>(*go, fn, includeInactive);
}

} // namespace

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    // The scene list is copied too, as `fn` may change which scenes are open.
    std::vector<Scene*> all;
    for (auto& s : scenes.open_) all.push_back(s.get());
    if (scenes.kept_) all.push_back(scenes.kept_.get());
    for (Scene* s : all) WalkScene<true>(*s, fn, includeInactive);
}

void World::VisitObjects(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    for (auto& s : scenes.open_) WalkScene<false>(*s, fn, includeInactive);
    if (scenes.kept_) WalkScene<false>(*scenes.kept_, fn, includeInactive);
}

GameObject* World::Find(std::string_view path) const {
    // "/Canvas/PopUp" splits into "", "Canvas" and "PopUp", and the leading empty part is dropped.
    // An empty path leaves no parts and finds nothing.
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        auto slash = path.find('/', at);
        parts.push_back(
            path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    while (!parts.empty() && parts.front().empty()) parts.erase(parts.begin());
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    VisitObjects(
        [&](GameObject& go) {
            // The visit leaves out inactive branches: what it reaches is active in the hierarchy.
            if (found || go.IsDestroyed() || go.name() != parts.back()) return;
            // Matches backwards from the last name: for "Canvas/PopUp", an object named PopUp
            // needs a parent named Canvas. Canvas itself may sit at any depth. The first match in
            // visiting order wins; the visit goes on, but later calls return at once.
            const Transform* t = go.transform().parent();
            for (std::size_t i = parts.size() - 1; i-- > 0; t = t->parent())
                if (!t || t->gameObject().name() != parts[i]) return;
            found = &go;
        },
        false);
    return found;
}

void World::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Collected before any is called, through weak handles, so a callback that removes another
    // component does no harm.
    std::vector<Weak<Component>> all;
    ForEachObject(
        [&](GameObject& go) {
            if (go.activeInHierarchy())
                for (auto& c : go.components_)
                    if (c->isActiveAndEnabled() && c->awoken_) all.emplace_back(c.get());
        },
        false);
    for (auto& w : all)
        if (auto* c = w.Get()) c->OnApplicationPause(paused);
}

void World::Quit() {
    if (quitting_) return;
    std::vector<Weak<Component>> all;
    ForEachObject(
        [&](GameObject& go) {
            // Unlike the pause message, this also reaches disabled components and inactive
            // objects, provided they have been awoken.
            for (auto& c : go.components_)
                if (c->awoken_) all.emplace_back(c.get());
        },
        true);
    for (auto& w : all)
        if (auto* c = w.Get()) c->OnApplicationQuit();
    quitting_ = true;
}

// Systems run in the order in which System first created them.
void World::EachSystem(void (WorldSystem::*hook)()) {
    // By index: a hook may bring up a new system (a first sound from a click), which may
    // move the list; the newcomer joins this pass.
    for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i].second.get()->*hook)();
}

void World::Step(double unscaledSeconds) {
    clock.BeginFrame(unscaledSeconds);
    // Runs before the starts, so components brought up by queued work get their Start in this same
    // frame.
    dispatch.Drain();
    RunPendingStarts();
    // May run no times or several in a frame, depending on the time the clock has gathered.
    while (clock.ConsumeFixedStep()) {
        RunPass(FIXED);
        EachSystem(&WorldSystem::FixedStep);
        sequences.ResumeFixedStep();
    }
    EachSystem(&WorldSystem::PreUpdate);
    RunPass(UPDATE);
    sequences.ResumeFrame();
    delayed.Run();
    EachSystem(&WorldSystem::Update);
    RunPass(LATE);
    EachSystem(&WorldSystem::LateUpdate);
    sequences.ResumeEndOfFrame();
    EachSystem(&WorldSystem::EndOfFrame);
    // Destruction waits until the passes and systems are done, so pointers to objects destroyed in
    // this frame stay usable up to here.
    ProcessDestroys();
    scenes.ProcessLoads();
}

} // namespace engine
