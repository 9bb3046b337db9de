#pragma once
// Plays an AnimatorController on its object. It advances in the systems' update of each
// frame by the frame's scaled time (unscaled if asked) times `speed` and the state's speed:
// per layer it first takes at most one transition, then moves the state's time, calling
// the clip's events it passes (an event at 0 fires on the first advance of its state), and
// finally applies the clip's transform curves. A disabled animator, or one on an inactive
// object, stands still and keeps its pose; enabled again it goes on where it stopped.
// Unknown states or parameters and type mismatches log one warning per name and are ignored.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/scene/component.h"

namespace engine::anim {

class Animator final : public Component {
public:
    // Non-negative; 0 holds every state where it is.
    float speed = 1.0f;
    bool unscaledTime = false;

    void SetController(const AnimatorController& controller);
    void SetController(std::shared_ptr<const CompiledController> controller);
    const CompiledController* controller() const { return controller_.get(); }

    // Jumps at once to `state` (in `layer`, or the first layer that has it), at `normalizedTime`.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    bool HasState(std::string_view state, int layer = -1) const;
    bool HasParameter(std::string_view name) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Empty when the layer has no state.
    const std::string& currentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return currentStateName(layer) == state; }
    // Time in the current state over the clip's length: 1.5 is half-way through a second loop.
    float normalizedTime(int layer = 0) const;

    // Parameters back to their defaults and every layer to its default state.
    void Rebind();

    // Moves the animator by `deltaUs` of world time; the animation system calls it.
    void Advance(Micros deltaUs);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        Micros timeUs = 0;
        bool fresh = true; // nothing of this state has played yet
        std::uint64_t entry = 0;
    };
    struct CurveTarget {
        std::string path;
        Weak<GameObject> object;
    };

    int Parameter(std::string_view name, ParameterType type, const char* use) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    void Enter(int layer, int state, Micros atUs, bool fresh);
    bool Holds(const CompiledController::CompiledTransition& t, int layer) const;
    void TakeTransition(int layer);
    void MoveTime(int layer, Micros deltaUs);
    void FireEvents(int layer, Micros from, Micros to, bool includeFrom);
    void ApplyCurves(int layer);
    Transform* CurveTransform(const std::string& path);

    std::shared_ptr<const CompiledController> controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<CurveTarget> curveTargets_;
    std::uint64_t entries_ = 0; // counts state entries, so an event that changes state ends its pass
    mutable std::unordered_set<std::string> warned_;
    bool registered_ = false;
};

} // namespace engine::anim
