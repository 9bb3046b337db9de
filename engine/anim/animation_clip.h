#pragma once
// A clip is a length with events at clip times and, optionally, transform curves of the
// animator's object or of its children by path. Clips carry no pose data beyond that:
// headless runs and the window see the same events at the same times.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::anim {

// The optional argument of an animation event or a timeline signal.
struct EventArgument {
    enum class Kind { None, Int, Bool };
    Kind kind = Kind::None;
    int intValue = 0;
    bool boolValue = false;

    static EventArgument Int(int v) { return {Kind::Int, v, v != 0}; }
    static EventArgument Bool(bool v) { return {Kind::Bool, v ? 1 : 0, v}; }
    int AsInt() const { return kind == Kind::Bool ? (boolValue ? 1 : 0) : intValue; }
    bool AsBool() const { return kind == Kind::Int ? intValue != 0 : boolValue; }
};

// Calls the handlers named `function` on the components of the animator's object.
struct AnimationEvent {
    float time = 0; // seconds into the clip, within [0, length]
    std::string function;
    EventArgument argument;
};

enum class CurveProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct Keyframe {
    float time = 0; // seconds into the clip
    Vector3 value;  // Euler keys in degrees; they may run past 360 for whole turns
};

struct TransformCurve {
    std::string path; // "" is the animator's own object, else a child path such as "Rig/Head"
    CurveProperty property = CurveProperty::LocalPosition;
    std::vector<Keyframe> keys; // sorted by time

    // Linear between keys, held before the first and after the last.
    Vector3 Sample(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformCurve> curves;

    static AnimationClip Once(float seconds, std::string name = {});
    static AnimationClip Looping(float seconds, std::string name = {});
    AnimationClip& Event(float time, std::string function, EventArgument argument = {});
    AnimationClip& Curve(std::string path, CurveProperty property, std::vector<Keyframe> keys);
};

} // namespace engine::anim
