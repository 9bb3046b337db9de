/*
 * Compares what components say they need with what animators and timelines offer, and gathers each
 * mismatch as a line of text. ValidateAnimators makes the rounds: first the needs listed by each
 * AnimationUser, then the events of all animators and the signals of all timelines, to find those
 * without a handler. The helpers only append to one shared list, which is logged and returned at
 * the end, so one problem does not hide the next.
 */
#include "engine/anim/animator_validation.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/object_path.h"
#include "engine/anim/timeline.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine::anim {

namespace {

// typeid on a reference to a polymorphic object gives its most derived type, so the report names
// the actual component class and not Component.
std::string TypeName(const Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. On failure the
    // raw name is used; either way the text is copied into the returned string before the buffer
    // goes.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : raw;
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

void CheckAnimator(const Animator& a, const AnimatorRequirements& need, const std::string& who,
                   std::vector<std::string>& out) {
    const std::string where = ObjectPath(a.gameObject()) + ": animator ";
    const CompiledController* c = a.controller();
    if (!c) {
        // Without a controller every name would be missing, so one line stands for all of them.
        out.push_back(where + "has no controller (needed by " + who + ")");
        return;
    }
    for (const auto& s : need.states)
        if (!a.HasState(s)) out.push_back(where + "lacks state " + Quote(s) + " (needed by " + who + ")");
    // A wrong type is reported as well as a missing name, because the animator ignores mismatched
    // access at run time. A bool need met by a float reads: has parameter "Move" as a float, not a
    // bool.
    for (const auto& p : need.parameters) {
        const int i = c->FindParameter(p.name);
        if (i < 0)
            out.push_back(where + "lacks parameter " + Quote(p.name) + " (needed by " + who + ")");
        else if (c->parameters[i].type != p.type)
            out.push_back(where + "has parameter " + Quote(p.name) + " as a " +
                          ToString(c->parameters[i].type) + ", not a " + ToString(p.type) + " (needed by " +
                          who + ")");
    }
    for (const auto& e : need.events)
        if (!c->HasEvent(e))
            out.push_back(where + "has no clip with the event " + Quote(e) + " (needed by " + who + ")");
}

// The opposite direction to CheckAnimator: from the clips to the code. An event used in two states
// gives two lines, each naming its state.
void CheckEventHandlers(const Animator& a, std::vector<std::string>& out) {
    const CompiledController* c = a.controller();
    // Not reported here; a missing controller matters only if some component needs the animator,
    // and CheckAnimator covers that.
    if (!c) return;
    for (const auto& layer : c->layers)
        for (const auto& s : layer.states)
            for (const auto& e : s.events)
                if (!AnyReceiverHandles(a.gameObject(), e.function))
                    out.push_back(ObjectPath(a.gameObject()) + ": the event " + Quote(e.function) +
                                  " of state " + Quote(s.name) + " reaches no handler");
}

void CheckSignalHandlers(const Timeline& t, std::vector<std::string>& out) {
    for (const auto& s : t.signals) {
        // Picks the target in the same order as Timeline::FireSignals: the signal's receiver, then
        // the timeline's, then the timeline's own object. Change both together, or the check looks
        // in the wrong place.
        const GameObject* target =
            s.receiver ? s.receiver.Get() : (t.receiver ? t.receiver.Get() : &t.gameObject());
        if (!target || !AnyReceiverHandles(*target, s.method))
            out.push_back(ObjectPath(t.gameObject()) + ": the timeline signal " + Quote(s.method) +
                          " reaches no handler");
    }
}

} // namespace

std::vector<std::string> ValidateAnimators(World& world) {
    std::vector<std::string> out;
    for (Component* c : world.FindObjectsOfType<Component>(true)) {
        // AnimationUser is no Component, so this casts across to a sibling base; it gives null for
        // components that do not derive from both.
        const auto* user = dynamic_cast<const AnimationUser*>(c);
        if (!user) continue;
        const std::string who = TypeName(*c) + " on " + ObjectPath(c->gameObject());
        for (const auto& need : user->RequiredAnimators()) {
            // With onOwnObject set, the `animator` field is not read at all.
            const Animator* a = need.onOwnObject ? c->gameObject().GetComponentInChildren<Animator>(true)
                                                 : need.animator.Get();
            if (!a)
                out.push_back(who + ": no animator");
            else
                CheckAnimator(*a, need, who, out);
        }
        for (const auto& need : user->RequiredTimelines()) {
            const Timeline* t = need.timeline.Get();
            if (!t) {
                out.push_back(who + ": no timeline");
                continue;
            }
            for (const auto& s : need.signals)
                if (!t->HasSignal(s))
                    out.push_back(ObjectPath(t->gameObject()) + ": timeline has no signal " + Quote(s) +
                                  " (needed by " + who + ")");
        }
    }
    // Takes in animators and timelines that no component listed, since their events need handlers
    // too.
    for (Animator* a : world.FindObjectsOfType<Animator>(true)) CheckEventHandlers(*a, out);
    for (Timeline* t : world.FindObjectsOfType<Timeline>(true)) CheckSignalHandlers(*t, out);
    for (const auto& line : out) Log::Warning("animation check: " + line);
    return out;
}

} // namespace engine::anim
