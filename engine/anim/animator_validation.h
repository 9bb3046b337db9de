#pragma once
// A scene check for the names game code and animation data must agree on. Components
// that drive an animator or wait for a timeline derive from AnimationUser and list what
// they need; ValidateAnimators reports every name that is missing, and every clip event
// or timeline signal that reaches no handler. Run it after a scene is built and awake.
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"

namespace engine {
class World;
}

namespace engine::anim {

class Animator;
class Timeline;

struct ParameterNeed {
    std::string name;
    ParameterType type = ParameterType::Bool;
};

struct AnimatorRequirements {
    Weak<Animator> animator;  // as the component holds it; empty or gone is reported
    bool onOwnObject = false; // instead: the animator on the component's object or below
    std::vector<std::string> states;
    std::vector<ParameterNeed> parameters;
    std::vector<std::string> events; // clip events the component handles and waits for
};

struct TimelineRequirements {
    Weak<Timeline> timeline;
    std::vector<std::string> signals;
};

class AnimationUser {
public:
    virtual ~AnimationUser() = default;
    virtual std::vector<AnimatorRequirements> RequiredAnimators() const { return {}; }
    virtual std::vector<TimelineRequirements> RequiredTimelines() const { return {}; }
};

// One line per problem, each also logged as a warning; empty when the scene is sound.
std::vector<std::string> ValidateAnimators(World& world);

} // namespace engine::anim
