/*
 * Stores named handlers and delivers animation events to them. The three register methods wrap
 * their function in one common signature that converts the argument, so delivery needs no
 * knowledge of the handler's kind. SendAnimationEvent gathers the receivers on an object and
 * passes the event to each one still alive.
 */
#include "engine/anim/animation_event_receiver.h"

#include "engine/scene/game_object.h"

namespace engine::anim {

void AnimationEventReceiver::RegisterAnimationEvent(std::string name, std::function<void()> fn) {
    // An empty function is stored all the same: it does nothing when called, but its name counts
    // as handled.
    handlers_.push_back({std::move(name), [fn = std::move(fn)](const EventArgument&) {
                             if (fn) fn();
                         }});
}

void AnimationEventReceiver::RegisterAnimationEventInt(std::string name, std::function<void(int)> fn) {
    // A Bool argument arrives as 1 or 0, and an event without an argument as 0.
    handlers_.push_back({std::move(name), [fn = std::move(fn)](const EventArgument& a) {
                             if (fn) fn(a.AsInt());
                         }});
}

void AnimationEventReceiver::RegisterAnimationEventBool(std::string name, std::function<void(bool)> fn) {
    handlers_.push_back({std::move(name), [fn = std::move(fn)](const EventArgument& a) {
                             if (fn) fn(a.AsBool());
                         }});
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view name) const {
    for (const auto& h : handlers_)
        if (h.name == name) return true;
    return false;
}

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view name, const EventArgument& argument) {
    // Copies: a handler may register more handlers on this receiver.
    std::vector<std::function<void(const EventArgument&)>> due;
    // A handler registered under this name during the calls below is not in the copy and first
    // runs with the next event.
    for (const auto& h : handlers_)
        if (h.name == name) due.push_back(h.fn);
    for (auto& fn : due) fn(argument);
    return !due.empty();
}

bool SendAnimationEvent(GameObject& target, std::string_view name, const EventArgument& argument) {
    // Handlers may add or destroy components: collect first, then call those still alive.
    std::vector<Weak<Component>> receivers;
    // AnimationEventReceiver is no Component but a second base beside it, hence the cross-cast.
    // The weak reference is kept to the Component, whose lifetime can be tracked.
    for (Component* c : target.GetComponents<Component>())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c); r && r->HandlesAnimationEvent(name))
            receivers.emplace_back(c);
    bool handled = false;
    for (auto& w : receivers)
        if (Component* c = w.Get())
            handled |= dynamic_cast<AnimationEventReceiver*>(c)->ReceiveAnimationEvent(name, argument);
    return handled;
}

bool AnyReceiverHandles(const GameObject& target, std::string_view name) {
    for (const Component* c : target.GetComponents<Component>())
        if (auto* r = dynamic_cast<const AnimationEventReceiver*>(c); r && r->HandlesAnimationEvent(name))
            return true;
    return false;
}

} // namespace engine::anim
