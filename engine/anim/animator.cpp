/*
 * Plays a compiled controller, one current state per layer. Setters only write parameter values;
 * Advance, called by AnimationSystem, lets each layer take at most one transition, moves its time
 * and fires the events passed, then applies the curves of all layers. Time is kept in whole
 * microseconds. Event handlers may call Play or SetController in the middle of this, so the loops
 * compare the controller and the layer's entry number before going on.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/object_path.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine::anim {

void Animator::Awake() {
    world().System<AnimationSystem>().Add(this);
    registered_ = true;
}

void Animator::OnDestroy() {
    if (registered_) world().System<AnimationSystem>().Remove(this);
}

void Animator::SetController(const AnimatorController& controller) {
    SetController(controller.Compile());
}

void Animator::SetController(std::shared_ptr<const CompiledController> controller) {
    controller_ = std::move(controller);
    curveTargets_.clear();
    // A null controller leaves no layers, and Rebind then returns at once. Old parameter values
    // may remain, but Parameter refuses all access without a controller.
    layers_.assign(controller_ ? controller_->layers.size() : 0, LayerRun{});
    Rebind();
}

// Puts every parameter back to its default, which also drops pending triggers, and restarts each
// layer in its default state. The entries are fresh, so events at time 0 fire again.
void Animator::Rebind() {
    if (!controller_) return;
    values_.assign(controller_->parameters.size(), Value{});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const auto& p = controller_->parameters[i];
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    for (std::size_t l = 0; l < layers_.size(); ++l)
        Enter(static_cast<int>(l), controller_->layers[l].defaultState, 0, true);
}

// The key's prefix keeps a state and a parameter of the same name apart. Neither SetController nor
// Rebind clears the set, so a name already warned about stays silent under a new controller.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned_.insert(key).second) Log::Warning("animator on " + ObjectPath(gameObject()) + ": " + message);
}

void Animator::Enter(int layer, int state, Micros atUs, bool fresh) {
    LayerRun& run = layers_[layer];
    run.state = state;
    run.timeUs = atUs;
    run.fresh = fresh;
    // The counter is shared by all layers and grows with each entry, so re-entering the same state
    // can be told from staying in it. FireEvents depends on that.
    run.entry = ++entries_;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        WarnOnce("controller", "no controller; Play(\"" + std::string(state) + "\") ignored");
        return;
    }
    const int l = layer < 0 ? controller_->FindLayerOf(state) : layer;
    const int s = controller_->FindState(state, l);
    if (s < 0) {
        WarnOnce("state:" + std::string(state), "no state \"" + std::string(state) + "\"; Play ignored");
        return;
    }
    const Micros length = controller_->layers[l].states[s].lengthUs;
    // 0.25 of a 2,000,000 µs state starts at 500,000. Negative, NaN and infinite values start at
    // 0. The product is formed in double because a float cannot hold long times to the
    // microsecond.
    const Micros at = std::isfinite(normalizedTime) && normalizedTime > 0
                          ? static_cast<Micros>(std::llround(static_cast<double>(normalizedTime) * length))
                          : 0;
    // A start past 0 is not fresh, so events at or before the starting point do not fire.
    Enter(l, s, at, at == 0);
}

// Returns the index into values_, or -1 after a warning when the name is unknown or has another
// type. Setters then do nothing and getters return false or 0. Trigger and Bool are distinct types
// here, so SetBool on a trigger is refused.
int Animator::Parameter(std::string_view name, ParameterType type, const char* use) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        WarnOnce("parameter:" + std::string(name),
                 "no parameter \"" + std::string(name) + "\"; " + use + " ignored");
        return -1;
    }
    const ParameterType actual = controller_->parameters[i].type;
    if (actual != type) {
        WarnOnce("type:" + std::string(name), "parameter \"" + std::string(name) + "\" is a " +
                                                  ToString(actual) + ", not a " + ToString(type) + "; " +
                                                  use + " ignored");
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0) values_[i].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0) values_[i].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, ParameterType::Float, "SetFloat"); i >= 0) values_[i].f = value;
}
void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that lists it is taken, ResetTrigger clears it or
    // Rebind restores the default.
    if (int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i].b = false;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, ParameterType::Bool, "GetBool");
    return i >= 0 && values_[i].b;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, ParameterType::Int, "GetInteger");
    return i >= 0 ? values_[i].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, ParameterType::Float, "GetFloat");
    return i >= 0 ? values_[i].f : 0.0f;
}

bool Animator::HasState(std::string_view state, int layer) const {
    if (!controller_) return false;
    return layer < 0 ? controller_->FindLayerOf(state) >= 0 : controller_->FindState(state, layer) >= 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

const std::string& Animator::currentStateName(int layer) const {
    static const std::string none;
    if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return none;
    // The reference points into the controller's tables, so copy the name if it must outlive a
    // controller swap.
    return controller_->layers[layer].states[layers_[layer].state].name;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return 0.0f;
    const LayerRun& run = layers_[layer];
    const Micros length = controller_->layers[layer].states[run.state].lengthUs;
    // A state without length has no fraction to report: it reads 0 until its time first moves and
    // 1 from then on.
    if (length <= 0) return run.fresh ? 0.0f : 1.0f;
    // Not wrapped for loops: two and a half rounds give 2.5.
    return static_cast<float>(static_cast<double>(run.timeUs) / static_cast<double>(length));
}

bool Animator::Holds(const CompiledController::CompiledTransition& t, int layer) const {
    // A negative exitTime means no time limit. As looping time is not wrapped, an exit time of 0.9
    // holds from 0.9 onwards, in later rounds too.
    if (t.exitTime >= 0 && normalizedTime(layer) < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const Value& v = values_[c.parameter];
        const bool isInt = controller_->parameters[c.parameter].type == ParameterType::Int;
        const float x = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If:
            ok = v.b;
            break;
        case ConditionMode::IfNot:
            ok = !v.b;
            break;
        case ConditionMode::Greater:
            ok = x > c.threshold;
            break;
        case ConditionMode::Less:
            ok = x < c.threshold;
            break;
        case ConditionMode::Equals:
            ok = x == c.threshold;
            break;
        case ConditionMode::NotEqual:
            ok = x != c.threshold;
            break;
        }
        // All conditions must hold; a transition without conditions depends on its exit time
        // alone.
        if (!ok) return false;
    }
    return true;
}

void Animator::TakeTransition(int layer) {
    const int current = layers_[layer].state;
    if (current < 0) return;
    const auto& compiled = controller_->layers[layer];
    auto take = [&](const CompiledController::CompiledTransition& t) {
        // Only the transition taken uses up its triggers; one that fails leaves them set. Values
        // are shared by the layers, so a trigger used by layer 0 is gone when layer 1 looks.
        for (int trigger : t.triggers) values_[trigger].b = false;
        Enter(layer, t.to, 0, true);
    };
    for (const auto& t : compiled.anyState) {
        // Without this a condition that stays true would restart the current state on every
        // Advance.
        if (t.to == current && !t.toSelf) continue;
        if (Holds(t, layer)) return take(t);
    }
    for (const auto& t : compiled.states[current].transitions)
        if (Holds(t, layer)) return take(t);
}

void Animator::MoveTime(int layer, Micros deltaUs) {
    LayerRun& run = layers_[layer];
    if (run.state < 0) return;
    const auto& state = controller_->layers[layer].states[run.state];
    // A zero, negative or non-finite speed stops the animator. Otherwise both speeds multiply:
    // 16,000 µs at speed 2 in a state of speed 0.75 moves 24,000 µs.
    const double rate = std::isfinite(speed) && speed > 0 ? static_cast<double>(speed) * state.speed : 0.0;
    const Micros step = static_cast<Micros>(std::llround(static_cast<double>(deltaUs) * rate));
    if (step <= 0) return; // a paused game fires nothing, not even events at 0
    const Micros from = run.timeUs;
    const bool includeFrom = run.fresh;
    // Time and freshness are stored before events fire. A handler may enter another state on this
    // layer, and a later write would overwrite that state's start.
    run.timeUs += step;
    run.fresh = false;
    FireEvents(layer, from, run.timeUs, includeFrom);
}

void Animator::FireEvents(int layer, Micros from, Micros to, bool includeFrom) {
    const auto& state = controller_->layers[layer].states[layers_[layer].state];
    if (state.events.empty()) return;
    const auto tables = controller_; // a handler may swap the controller; these stay valid
    const std::uint64_t entry = layers_[layer].entry;
    auto fire = [&](const CompiledController::CompiledEvent& e) {
        if (!SendAnimationEvent(gameObject(), e.function, e.argument))
            WarnOnce("event:" + e.function,
                     "no component handles the animation event \"" + e.function + "\"");
        // A handler that changed the state or the controller ends this state's events.
        return controller_ == tables && layers_[layer].entry == entry;
    };
    // The window leaves out its start and includes its end, so consecutive steps neither miss nor
    // repeat an event. Only a fresh entry includes the start, which lets events at 0 fire.
    auto due = [&](Micros t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    if (!state.loop) {
        for (const auto& e : state.events)
            if (due(e.time) && !fire(e)) return;
        return;
    }
    const Micros length = state.lengthUs;
    // A long step may cross several rounds. With a length of 1,000,000, moving from 900,000 to
    // 2,100,000 visits rounds 0 to 2, and an event at 50,000 fires at 1,050,000 and 2,050,000.
    const Micros lastLoop = to / length;
    for (Micros loop = from / length; loop <= lastLoop; ++loop)
        for (const auto& e : state.events)
            if (due(loop * length + e.time) && !fire(e)) return;
}

Transform* Animator::CurveTransform(const std::string& path) {
    if (path.empty()) return &transform();
    for (auto& c : curveTargets_)
        if (c.path == path) {
            // An empty entry means the child was not found or has been destroyed. The search is
            // repeated on each call, so a child added later under that path is picked up.
            if (!c.object)
                if (Transform* t = transform().Find(path)) c.object.Reset(&t->gameObject());
            return c.object ? &c.object->transform() : nullptr;
        }
    Transform* t = transform().Find(path);
    curveTargets_.push_back({path, Weak<GameObject>(t ? &t->gameObject() : nullptr)});
    return t;
}

void Animator::ApplyCurves(int layer) {
    const LayerRun& run = layers_[layer];
    if (run.state < 0) return;
    const auto& state = controller_->layers[layer].states[run.state];
    if (state.curves.empty()) return;
    // At 2.5 s a looping 2 s state samples 0.5 s, while one that does not loop holds its pose at 2
    // s.
    const Micros clipUs = state.loop ? run.timeUs % state.lengthUs : std::min(run.timeUs, state.lengthUs);
    const float clipTime = static_cast<float>(ToSeconds(clipUs));
    for (const auto& curve : state.curves) {
        Transform* t = CurveTransform(curve.path);
        if (!t) {
            WarnOnce("path:" + curve.path,
                     "no child \"" + curve.path + "\" for a curve of state \"" + state.name + "\"");
            continue;
        }
        const Vector3 v = curve.Sample(clipTime);
        switch (curve.property) {
        case CurveProperty::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case CurveProperty::LocalEulerAngles:
            t->SetLocalEulerAngles(v);
            break;
        case CurveProperty::LocalScale:
            t->SetLocalScale(v);
            break;
        }
    }
}

void Animator::Advance(Micros deltaUs) {
    if (!controller_) return;
    const auto tables = controller_; // held: a handler may swap the controller mid-pass
    for (int l = 0; l < layerCount(); ++l) {
        // The transition comes first, so a state entered now already moves by this step's full
        // time.
        TakeTransition(l);
        MoveTime(l, deltaUs);
        // The layers now belong to the new controller, which starts moving with the next Advance.
        if (controller_ != tables) return;
    }
    // Curves wait until every layer has moved, so they see states that handlers changed. Where two
    // layers drive the same property, the later layer's value stands.
    for (int l = 0; l < layerCount(); ++l) ApplyCurves(l);
}

} // namespace engine::anim
