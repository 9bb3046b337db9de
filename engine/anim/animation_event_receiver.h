#pragma once
// Components that answer animation events and timeline signals derive from this next to
// Component and register their handlers by name, usually in their constructor or Awake:
//   class Thrower : public engine::Component, public engine::anim::AnimationEventReceiver {
//       Thrower() { RegisterAnimationEvent("Release", [this] { Release(); }); }
//   };
// An event reaches every handler of its name on every component of the animator's object,
// enabled or not. A handler without an argument also answers events that carry one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {
class GameObject;
}

namespace engine::anim {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    void RegisterAnimationEvent(std::string name, std::function<void()> fn);
    void RegisterAnimationEventInt(std::string name, std::function<void(int)> fn);
    void RegisterAnimationEventBool(std::string name, std::function<void(bool)> fn);

    bool HandlesAnimationEvent(std::string_view name) const;
    // Runs the handlers of `name`; false when there are none.
    bool ReceiveAnimationEvent(std::string_view name, const EventArgument& argument);

private:
    struct Handler {
        std::string name;
        std::function<void(const EventArgument&)> fn;
    };
    std::vector<Handler> handlers_;
};

// Sends an event to every receiver on `target`; false when none handles it.
bool SendAnimationEvent(GameObject& target, std::string_view name, const EventArgument& argument);
bool AnyReceiverHandles(const GameObject& target, std::string_view name);

} // namespace engine::anim
