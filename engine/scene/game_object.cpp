/*
 * Keeps an object's active state, its components and its place in the hierarchy consistent with
 * the world and the scene. An object is listed either among its scene's roots or among its
 * parent's children, and ChangeParent moves it between those lists. The world is told about
 * activation only when the effective state changes, not whenever the flag does.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : world_(world), transform_(*this), scene_(scene), name_(std::move(name)), types_(world.typeMatches_) {}

// Components go first, while the object they belong to is still whole.
GameObject::~GameObject() {
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_ || destroyPending_) return;
    // Under an inactive parent the object stays inactive whichever value is set, so only the flag
    // changes and the world hears nothing.
    bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    activeSelf_ = value;
    if (!parentActive) return;
    if (value)
        world_.Activated(*this);
    else
        world_.Deactivated(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The back pointer has to be in place before the world is notified, because the component
    // reaches its transform and world through it.
    c->gameObject_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.OnComponentAttached(ref);
}

void GameObject::ChangeParent(Transform* parent) {
    if (transform_.parent_)
        transform_.Detach();
    else if (scene_)
        scene_->RemoveRoot(this);
    if (parent) {
        parent->children_.push_back(&transform_);
        transform_.parent_ = parent;
        Scene* target = parent->gameObject().scene_;
        // Each descendant stores its own scene pointer, so a move into another scene must rewrite
        // the whole subtree.
        if (target != scene_) {
            std::vector<Transform*> stack{&transform_};
            while (!stack.empty()) {
                Transform* t = stack.back();
                stack.pop_back();
                t->gameObject().scene_ = target;
                for (auto* ch : t->children_) stack.push_back(ch);
            }
        }
    } else if (scene_) {
        scene_->AddRoot(this);
    }
}

int GameObject::RootSiblingIndex() const {
    if (!scene_) return 0;
    const auto& r = scene_->rootObjects();
    return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::SetRootSiblingIndex(int index) {
    if (!scene_) return;
    // Removal comes first, so the index counts the remaining roots: with A, B, C, moving A to 2
    // gives B, C, A. It also squeezes out vacant slots.
    scene_->RemoveRoot(this);
    auto& r = scene_->roots_;
    if (index < 0 || index > static_cast<int>(r.size())) index = static_cast<int>(r.size());
    r.insert(r.begin() + index, this);
    scene_->RenumberRoots(static_cast<std::size_t>(index));
}

} // namespace engine
