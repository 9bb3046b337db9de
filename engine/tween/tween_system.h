#pragma once
// The world's tweens, advanced once a frame in the systems' update by scaled time (or
// unscaled time for tweens set so). A tween made before that update moves in it; one made
// during it (in another tween's OnComplete) waits for the next frame, so completion is
// never synchronous and zero-length chains advance one link a frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {

class TweenSequence;

class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world) : world_(world) {}

    // A tween of any value through a getter and a setter. `target` (may be empty) is the
    // object whose destruction ends the tween; the setter is never called after that.
    template <class T>
    Tween To(Weak<Object> target, std::type_identity_t<std::function<T()>> get,
             std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
        return Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end), seconds,
                   std::move(target));
    }
    // A plain timer: `fn` runs once `seconds` have passed (never inside this call).
    Tween DelayedCall(float seconds, std::function<void()> fn, Weak<Object> target = {});
    TweenSequence Sequence();
    // Starts a tween of a custom kind.
    Tween Add(std::shared_ptr<TweenCore> core, float seconds, Weak<Object> target);

    void Kill(Tween tween, bool complete = false) { tween.Kill(complete); }
    // `complete` jumps each to its end and runs its OnComplete. Returns how many were killed.
    int KillTarget(const Object* target, bool complete = false);
    // Stops every running tween; no OnComplete runs.
    int KillAll();
    bool IsTweening(const Object* target) const;
    std::size_t ActiveCount() const;

    // The ease of new tweens.
    Ease defaultEase = DEFAULT_EASE;

    void Update() override;

private:
    friend class TweenSequence;
    // Takes a fresh tween out of the world's list so that a sequence can drive it.
    bool Adopt(const std::shared_ptr<TweenCore>& core);
    template <class Fn> void ForEachLive(Fn fn) const;

    World& world_;
    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
};

inline TweenSystem& Tweens(World& world) {
    return world.System<TweenSystem>();
}

template <class T>
Tween To(World& world, Weak<Object> target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
    return Tweens(world).To<T>(std::move(target), std::move(get), std::move(set), end, seconds);
}

inline Tween DelayedCall(World& world, float seconds, std::function<void()> fn, Weak<Object> target = {}) {
    return Tweens(world).DelayedCall(seconds, std::move(fn), std::move(target));
}

} // namespace engine::tween
