#pragma once
// Advances the world's animators and timelines in the systems' update, in the order they
// awoke. One made during the pass starts moving from the next frame.
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/world.h"

namespace engine::anim {

class Animator;
class Timeline;

class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Timeline* timeline);
    void Remove(Timeline* timeline);

    void Update() override;

private:
    template <class T> static void Drop(std::vector<Weak<T>>& list, T* item, bool& dirty);

    World& world_;
    std::vector<Weak<Animator>> animators_;
    std::vector<Weak<Timeline>> timelines_;
    bool dirty_ = false;
};

} // namespace engine::anim
