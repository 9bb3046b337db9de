#pragma once
// Tweens played one after another or side by side as one tween:
//   auto s = tween::Tweens(world).Sequence();
//   s.Append(tween::Move(coin, burst, 0.5f).SetEase(Ease::OutExpo))
//    .Append(tween::Move(coin, target, 1.0f).SetEase(Ease::OutCubic))
//    .AppendCallback([this] { Hide(); });
// Only fresh tweens (made this frame, not yet run) can join; endless ones cannot. A
// sequence eases linearly unless told otherwise; Restart and Yoyo loops replay it whole.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

class TweenSystem;

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenSystem& system) : system_(&system) { ease = Ease::Linear; }
    bool Render(Micros elapsed) override;

private:
    friend class TweenSequence;
    struct Item {
        Micros at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool done = false; // completed (or called) in the current cycle
    };
    void Place(Micros at, const std::shared_ptr<TweenCore>& child);

    TweenSystem* system_; // owns this sequence, so it outlives it
    std::vector<Item> items_;
    Micros lastStartUs_ = 0;
    long long cycle_ = 0;
};

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(const std::shared_ptr<SequenceCore>& core) : Tween(core), seq_(core) {}

    // After everything placed so far.
    TweenSequence& Append(const Tween& tween);
    // Alongside the last appended or inserted tween.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float atSeconds, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    std::shared_ptr<TweenCore> Joinable(const Tween& tween);
    void PlaceCallback(Micros at, std::function<void()> fn);
    std::weak_ptr<SequenceCore> seq_;
};

} // namespace engine::tween
