/*
 * Passes a component's requests on to the object that holds it and to that object's world, so
 * gameObject_ must be set before nearly all of these calls. Sequences and delayed calls are filed
 * under the component's own pointer, and the bulk stop and cancel calls hand over the same pointer
 * to find them.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    // The flag is already stored here, so a component that is not awake yet, or whose object is
    // inactive, keeps the new value without any hook being triggered.
    if (destroyed_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        world().Enable(*this);
    else
        world().Disable(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("sequence not started: " + gameObject_->name() + " is inactive");
        return {};
    }
    return world().sequences.Start(std::move(sequence), this);
}

void Component::StopSequence(const SequenceHandle& handle) {
    world().sequences.Stop(handle);
}
void Component::StopAllSequences() {
    world().sequences.StopAll(this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> fn) {
    // The interval of 0 marks a one-shot call, which is why InvokeRepeating turns away 0 and
    // below.
    world().delayed.Schedule(this, std::move(name), delaySeconds, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                                std::function<void()> fn) {
    if (intervalSeconds <= 0.0f) {
        Log::Warning("InvokeRepeating " + name + ": the interval must be above 0");
        return;
    }
    world().delayed.Schedule(this, std::move(name), delaySeconds, intervalSeconds, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    world().delayed.Cancel(this, name);
}
void Component::CancelInvoke() {
    world().delayed.CancelAll(this);
}
bool Component::IsInvoking(std::string_view name) const {
    return world().delayed.IsScheduled(this, name);
}

} // namespace engine
