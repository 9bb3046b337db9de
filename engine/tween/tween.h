#pragma once
// A handle to one tween. Setters return the handle so a tween reads as one line:
//   tween::LocalRotate(head, {0, 180, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Shoot(); });
// The handle reads as inactive once the tween finished or was killed; every call on an
// inactive handle does nothing.
#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    Tween& SetEase(Ease ease);
    // Seconds of waiting before the start values are read and the tween moves.
    Tween& SetDelay(float seconds);
    // Cycles in all (1 by default); -1 loops for ever and never completes.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens keep running while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Dies with `target` when it is destroyed, and answers to KillTarget(target).
    Tween& SetTarget(Weak<Object> target);
    // Runs after the last cycle, in the tween update after the end was reached.
    Tween& OnComplete(std::function<void()> fn);
    // Runs after every update that moved the value.
    Tween& OnUpdate(std::function<void()> fn);

    // Stops the tween where it is; `complete` first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds since the tween was started, the delay included.
    float Elapsed() const;

    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

private:
    std::weak_ptr<TweenCore> core_;
};

} // namespace engine::tween
