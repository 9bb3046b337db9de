#pragma once
// An animator's state machine, described in code and shared by every animator that plays it:
//   AnimatorController c;
//   c.AddBool("Move").AddTrigger("Die");
//   c.AddState("idle", AnimationClip::Looping(1.0f));
//   c.AddState("Run", AnimationClip::Looping(0.8f));
//   c.AddState("Wave", AnimationClip::Once(0.5f).Event(0.5f, "EndWave"));
//   c.AddTransition("idle", "Run").If("Move");
//   c.AddTransition("Wave", "idle").ExitTime(1.0f);
//   c.AddAnyStateTransition("Die").If("Die");
//   animator->SetController(c);
// Compile() checks the names once and builds the tables animators run on; a description
// changed later reaches only animators given it again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/clock.h"

namespace engine::anim {

enum class ParameterType { Float, Int, Bool, Trigger };
const char* ToString(ParameterType type);

struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If and IfNot read bools and triggers; the others compare ints and floats with `threshold`.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Fires when every condition holds and, with an exit time, once the source state's
// normalized time (counted across loops) has reached it. Triggers it reads are consumed.
// A transition with neither conditions nor an exit time never fires.
struct Transition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false; // any-state transitions only

    // Each returns this transition; valid until the next transition is added.
    Transition& If(std::string parameter);
    Transition& IfNot(std::string parameter);
    Transition& Greater(std::string parameter, float value);
    Transition& Less(std::string parameter, float value);
    Transition& Equals(std::string parameter, float value);
    Transition& NotEqual(std::string parameter, float value);
    Transition& ExitTime(float normalizedTime);
    Transition& ToSelf(bool allowed = true);
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
    std::string defaultState; // empty: the first state

    AnimatorState& AddState(std::string stateName, AnimationClip clip);
    Transition& AddTransition(std::string fromState, std::string toState);
    Transition& AddAnyStateTransition(std::string toState);
};

class CompiledController;

class AnimatorController {
public:
    AnimatorController();

    std::vector<Parameter> parameters;
    std::vector<AnimatorLayer> layers; // layer 0, "Base Layer", always exists

    AnimatorController& AddFloat(std::string name, float value = 0);
    AnimatorController& AddInt(std::string name, int value = 0);
    AnimatorController& AddBool(std::string name, bool value = false);
    AnimatorController& AddTrigger(std::string name);

    // On the base layer.
    AnimatorState& AddState(std::string name, AnimationClip clip) {
        return layers[0].AddState(std::move(name), std::move(clip));
    }
    Transition& AddTransition(std::string from, std::string to) {
        return layers[0].AddTransition(std::move(from), std::move(to));
    }
    Transition& AddAnyStateTransition(std::string to) {
        return layers[0].AddAnyStateTransition(std::move(to));
    }
    AnimatorLayer& AddLayer(std::string name);

    // Unknown names in transitions are reported once here, as warnings, and dropped.
    std::shared_ptr<const CompiledController> Compile() const;
};

// The tables an animator runs on: names resolved to indices, times in microseconds.
class CompiledController {
public:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameIndex = std::unordered_map<std::string, int, StringHash, std::equal_to<>>;

    struct CompiledCondition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct CompiledTransition {
        int to;
        std::vector<CompiledCondition> conditions;
        std::vector<int> triggers; // consumed when it fires
        float exitTime = -1;       // below 0: none
        bool toSelf = false;
    };
    struct CompiledEvent {
        Micros time;
        std::string function;
        EventArgument argument;
    };
    struct CompiledState {
        std::string name;
        Micros lengthUs = 0;
        bool loop = false;
        float speed = 1;
        std::vector<CompiledEvent> events; // by time
        std::vector<TransformCurve> curves;
        std::vector<CompiledTransition> transitions;
    };
    struct CompiledLayer {
        std::string name;
        std::vector<CompiledState> states;
        std::vector<CompiledTransition> anyState;
        int defaultState = -1;
        NameIndex stateIndex;
    };

    std::vector<Parameter> parameters;
    NameIndex parameterIndex;
    std::vector<CompiledLayer> layers;

    int FindParameter(std::string_view name) const;
    // -1 when absent.
    int FindState(std::string_view name, int layer) const;
    // The first layer holding a state of that name, or -1.
    int FindLayerOf(std::string_view state) const;
    bool HasEvent(std::string_view function) const;
};

} // namespace engine::anim
