/*
 * Holds weak lists of animators and timelines and advances the active ones, animators first.
 * Removal only empties an entry; Update erases the empty ones after both passes.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"

namespace engine::anim {

void AnimationSystem::Add(Animator* animator) {
    animators_.emplace_back(animator);
}
void AnimationSystem::Add(Timeline* timeline) {
    timelines_.emplace_back(timeline);
}
void AnimationSystem::Remove(Animator* animator) {
    Drop(animators_, animator, dirty_);
}
void AnimationSystem::Remove(Timeline* timeline) {
    Drop(timelines_, timeline, dirty_);
}

template <class T> void AnimationSystem::Drop(std::vector<Weak<T>>& list, T* item, bool& dirty) {
    for (auto& w : list)
        if (w == item) {
            w.Reset(); // compacted after the pass, so a running pass keeps its indices
            dirty = true;
        }
}

void AnimationSystem::Update() {
    const Micros scaled = world_.clock.deltaUs();
    // Each item picks its own clock: with unscaledTime set it goes on moving when the world's
    // scaled time is slowed or stopped.
    const Micros unscaled = ToMicros(world_.clock.unscaledDeltaTime());
    // The count is taken up front and entries are reached by index, because an event handler may
    // add an animator, which can reallocate the vector and would invalidate iterators.
    const std::size_t animators = animators_.size();
    for (std::size_t i = 0; i < animators; ++i)
        if (Animator* a = animators_[i].Get(); a && a->isActiveAndEnabled())
            a->Advance(a->unscaledTime ? unscaled : scaled);
    const std::size_t timelines = timelines_.size();
    for (std::size_t i = 0; i < timelines; ++i)
        if (Timeline* t = timelines_[i].Get(); t && t->isActiveAndEnabled())
            t->Advance(t->unscaledTime ? unscaled : scaled);
    if (dirty_) {
        std::erase_if(animators_, [](const Weak<Animator>& w) { return !w; });
        std::erase_if(timelines_, [](const Weak<Timeline>& w) { return !w; });
        dirty_ = false;
    }
}

} // namespace engine::anim
