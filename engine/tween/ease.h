#pragma once
// Ease curves: progress in [0, 1] mapped to eased progress, exactly 0 at 0 and 1 at 1.
// Back, elastic and spring overshoot in between. The numbers are the kinds scene data
// stores (a pop-in panel keeps 32, the spring).
namespace engine::tween {

enum class Ease : int {
    Linear = 1,
    OutQuad = 2,
    InQuad = 3,
    InOutQuad = 4,
    InCubic = 5,
    OutCubic = 6,
    InOutCubic = 7,
    InQuart = 8,
    OutQuart = 9,
    InOutQuart = 10,
    InQuint = 11,
    OutQuint = 12,
    InOutQuint = 13,
    InSine = 14,
    OutSine = 15,
    InOutSine = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InBounce = 23,
    OutBounce = 24,
    InOutBounce = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InElastic = 29,
    OutElastic = 30,
    InOutElastic = 31,
    Spring = 32,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr Ease FIRST_EASE = Ease::Linear;
inline constexpr Ease LAST_EASE = Ease::Spring;

// `t` is clamped to [0, 1]. An unknown kind eases like the default.
float Evaluate(Ease ease, float t);

} // namespace engine::tween
