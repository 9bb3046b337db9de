/*
 * Turns a controller description, built up through chained Add calls, into the index-based tables
 * that animators run on. Compile indexes the parameters first, then takes each layer in turn: its
 * states, its default state and last its transitions, because CompileTransition resolves names
 * against the tables filled before it. A transition with a bad name or condition costs a warning
 * and is left out, while the rest still compiles. The Find lookups search the finished tables by
 * name and give -1 for an unknown one.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::anim {

const char* ToString(ParameterType type) {
    switch (type) {
    case ParameterType::Float:
        return "float";
    case ParameterType::Int:
        return "int";
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Trigger:
        return "trigger";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

Transition& Transition::If(std::string parameter) {
    conditions.push_back({std::move(parameter), ConditionMode::If, 0});
    return *this;
}
Transition& Transition::IfNot(std::string parameter) {
    conditions.push_back({std::move(parameter), ConditionMode::IfNot, 0});
    return *this;
}
Transition& Transition::Greater(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), ConditionMode::Greater, value});
    return *this;
}
Transition& Transition::Less(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), ConditionMode::Less, value});
    return *this;
}
Transition& Transition::Equals(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), ConditionMode::Equals, value});
    return *this;
}
Transition& Transition::NotEqual(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), ConditionMode::NotEqual, value});
    return *this;
}
Transition& Transition::ExitTime(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}
Transition& Transition::ToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

// The reference points into `states`, so adding another state may leave it dangling; set the speed
// or clip through it before the next call.
AnimatorState& AnimatorLayer::AddState(std::string stateName, AnimationClip clip) {
    states.push_back({std::move(stateName), std::move(clip), 1.0f});
    return states.back();
}

Transition& AnimatorLayer::AddTransition(std::string fromState, std::string toState) {
    Transition t;
    t.from = std::move(fromState);
    t.to = std::move(toState);
    transitions.push_back(std::move(t));
    return transitions.back();
}

// An empty source name is the mark for "any state"; Compile sorts such transitions into the
// layer's own list.
Transition& AnimatorLayer::AddAnyStateTransition(std::string toState) {
    return AddTransition({}, std::move(toState));
}

// The base-layer shorthands of the class index layers[0] without a check, so this layer has to
// exist from the start.
AnimatorController::AnimatorController() {
    layers.push_back({"Base Layer", {}, {}, {}});
}

// The three values after the type are the float, int and bool defaults; each Add function fills
// the one of its type and leaves the others at zero or false.
AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
    parameters.push_back({std::move(name), ParameterType::Float, value, 0, false});
    return *this;
}
AnimatorController& AnimatorController::AddInt(std::string name, int value) {
    parameters.push_back({std::move(name), ParameterType::Int, 0, value, false});
    return *this;
}
AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
    parameters.push_back({std::move(name), ParameterType::Bool, 0, 0, value});
    return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string name) {
    parameters.push_back({std::move(name), ParameterType::Trigger, 0, 0, false});
    return *this;
}

// Like a state's, this reference lasts only until `layers` grows again.
AnimatorLayer& AnimatorController::AddLayer(std::string name) {
    layers.push_back({std::move(name), {}, {}, {}});
    return layers.back();
}

namespace {

// True when both sides are logical or both numeric: Greater on an int gives false == false and
// fits, Greater on a bool gives false == true and does not.
bool ConditionFits(ConditionMode mode, ParameterType type) {
    bool logical = type == ParameterType::Bool || type == ParameterType::Trigger;
    return (mode == ConditionMode::If || mode == ConditionMode::IfNot) == logical;
}

// Needs the parameters and all states of the layer to be in their tables already. One bad
// condition drops the whole transition, since leaving out just that condition would let it fire
// more easily than described.
std::optional<CompiledController::CompiledTransition>
CompileTransition(const Transition& t, const CompiledController& out,
                  const CompiledController::CompiledLayer& layer) {
    const std::string label = "animator transition " + (t.from.empty() ? std::string("any state") : t.from) +
                              " -> " + t.to + " in layer " + layer.name + ": ";
    CompiledController::CompiledTransition c;
    auto to = layer.stateIndex.find(t.to);
    if (to == layer.stateIndex.end()) {
        Log::Warning(label + "no state \"" + t.to + "\"; dropped");
        return std::nullopt;
    }
    c.to = to->second;
    for (const auto& cond : t.conditions) {
        int p = out.FindParameter(cond.parameter);
        if (p < 0) {
            Log::Warning(label + "no parameter \"" + cond.parameter + "\"; dropped");
            return std::nullopt;
        }
        if (!ConditionFits(cond.mode, out.parameters[p].type)) {
            Log::Warning(label + "the condition does not fit the " + ToString(out.parameters[p].type) +
                         " parameter \"" + cond.parameter + "\"; dropped");
            return std::nullopt;
        }
        c.conditions.push_back({p, cond.mode, cond.threshold});
        // Only a trigger that must be set is consumed; IfNot on a trigger reads it and leaves it
        // alone.
        if (out.parameters[p].type == ParameterType::Trigger && cond.mode == ConditionMode::If)
            c.triggers.push_back(p);
    }
    // A negative value means "no exit time" in the compiled form, so a given one is raised to at
    // least 0: ExitTime(-0.5) becomes 0 and still counts as an exit time.
    if (t.exitTime) c.exitTime = std::max(0.0f, *t.exitTime);
    // An empty condition list has nothing that could fail, so the rule that such a transition
    // never fires is kept by dropping it here.
    if (c.conditions.empty() && c.exitTime < 0) {
        Log::Warning(label + "neither a condition nor an exit time; dropped");
        return std::nullopt;
    }
    c.toSelf = t.canTransitionToSelf;
    return c;
}

} // namespace

std::shared_ptr<const CompiledController> AnimatorController::Compile() const {
    auto out = std::make_shared<CompiledController>();
    out->parameters = parameters;
    // The list keeps a repeated parameter, so list positions and indices agree, but emplace leaves
    // the first entry in place: for Speed, Speed, Die the index maps Speed to 0 and Die to 2.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (!out->parameterIndex.emplace(parameters[i].name, static_cast<int>(i)).second)
            Log::Warning("animator parameter \"" + parameters[i].name +
                         "\" is declared twice; the first counts");

    for (const auto& layer : layers) {
        CompiledController::CompiledLayer cl;
        cl.name = layer.name;
        for (const auto& s : layer.states) {
            // A repeated state is skipped altogether, so compiled indices can differ from
            // positions in the description: of A, A, B the last gets index 1.
            if (cl.stateIndex.count(s.name)) {
                Log::Warning("animator state \"" + s.name + "\" is declared twice in layer " + layer.name);
                continue;
            }
            CompiledController::CompiledState cs;
            cs.name = s.name;
            const float length = std::isfinite(s.clip.length) ? std::max(0.0f, s.clip.length) : 0.0f;
            cs.lengthUs = ToMicros(length);
            // Tested on the converted length, so that a looping state has at least one microsecond
            // to wrap around.
            cs.loop = s.clip.loop && cs.lengthUs > 0;
            // A negative speed becomes 0, which holds the state still, as time never runs
            // backwards here; a non-finite one falls back to normal speed.
            cs.speed = std::isfinite(s.speed) ? std::max(0.0f, s.speed) : 1.0f;
            // Events outside the clip are moved to its nearer end: in a clip of 1 second, one at
            // 1.5 lands at 1.0.
            for (const auto& e : s.clip.events)
                cs.events.push_back({ToMicros(std::clamp(e.time, 0.0f, length)), e.function, e.argument});
            // Stable, so events that share a time, including those just moved to an end, stay in
            // the order they were declared.
            std::stable_sort(cs.events.begin(), cs.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            cs.curves = s.clip.curves;
            // The size before the push is the index the state is about to get, so this must come
            // before push_back.
            cl.stateIndex.emplace(cs.name, static_cast<int>(cl.states.size()));
            cl.states.push_back(std::move(cs));
        }
        // A layer without states is still stored, to keep layer numbers equal to those of the
        // description. Its default state stays -1 and its transitions are not looked at.
        if (cl.states.empty()) {
            out->layers.push_back(std::move(cl));
            continue;
        }
        cl.defaultState = 0;
        if (!layer.defaultState.empty()) {
            auto d = cl.stateIndex.find(layer.defaultState);
            if (d != cl.stateIndex.end())
                cl.defaultState = d->second;
            else
                Log::Warning("animator default state \"" + layer.defaultState +
                             "\" does not exist in layer " + layer.name + "; the first state is used");
        }
        // Runs after all states are indexed, so a transition may name a state declared later. Each
        // list keeps the order of declaration.
        for (const auto& t : layer.transitions) {
            int from = -1;
            if (!t.from.empty()) {
                auto f = cl.stateIndex.find(t.from);
                if (f == cl.stateIndex.end()) {
                    Log::Warning("animator transition " + t.from + " -> " + t.to + " in layer " + layer.name +
                                 ": no state \"" + t.from + "\"; dropped");
                    continue;
                }
                from = f->second;
            }
            auto c = CompileTransition(t, *out, cl);
            if (!c) continue;
            // -1 can only mean an empty source name here, since an unknown one was dropped above.
            if (from < 0)
                cl.anyState.push_back(std::move(*c));
            else
                cl.states[from].transitions.push_back(std::move(*c));
        }
        out->layers.push_back(std::move(cl));
    }
    return out;
}

// The index hashes string views directly, so a lookup builds no temporary string.
int CompiledController::FindParameter(std::string_view name) const {
    auto it = parameterIndex.find(name);
    return it == parameterIndex.end() ? -1 : it->second;
}

int CompiledController::FindState(std::string_view name, int layer) const {
    // Any layer number may be passed; one out of range reads as "not found".
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    auto it = layers[layer].stateIndex.find(name);
    return it == layers[layer].stateIndex.end() ? -1 : it->second;
}

// When several layers hold the name, the lowest layer number wins.
int CompiledController::FindLayerOf(std::string_view state) const {
    for (int l = 0; l < static_cast<int>(layers.size()); ++l)
        if (FindState(state, l) >= 0) return l;
    return -1;
}

// Walks every event of every state, which suits checks better than per-frame use.
bool CompiledController::HasEvent(std::string_view function) const {
    for (const auto& layer : layers)
        for (const auto& s : layer.states)
            for (const auto& e : s.events)
                if (e.function == function) return true;
    return false;
}

} // namespace engine::anim
