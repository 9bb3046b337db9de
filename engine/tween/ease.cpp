/*
 * Maps a tween's progress to eased progress with a formula per kind. Evaluate is the way in: it
 * settles NaN and everything outside (0, 1) itself and hands the rest to Curve, which picks the
 * formula. The formulas rely on that range, since some take roots or fractional powers that are
 * undefined beyond it. Nothing is stored between calls.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine::tween {

namespace {

// Whole powers by multiplication: std::pow is slow on a path run for every tween every frame.
constexpr float Pow2(float x) {
    return x * x;
}
constexpr float Pow3(float x) {
    return x * x * x;
}
constexpr float Pow4(float x) {
    return Pow2(x) * Pow2(x);
}
constexpr float Pow5(float x) {
    return Pow4(x) * x;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// With BACK, InBack dips to about -0.1 near t = 0.42. InOutBack halves its output, so the larger
// constant keeps its dip near -0.1 too.
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT = 2.0f * PI / 4.5f;

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - Pow2(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - Pow3(1.0f - t);
    // The power InOut kinds run the In shape at double speed and half height, then its mirror
    // image: t = 0.25 gives 4 * 0.015625 = 0.0625, t = 0.75 gives 1 - 0.0625 = 0.9375, and the
    // halves meet at 0.5.
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - Pow3(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - Pow4(1.0f - t);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * Pow4(t) : 1.0f - Pow4(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InQuint:
        return Pow5(t);
    case Ease::OutQuint:
        return 1.0f - Pow5(1.0f - t);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * Pow5(t) : 1.0f - Pow5(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Pow2(-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::InBack:
        return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f ? (Pow2(2.0f * t) * ((BACK_IN_OUT + 1.0f) * 2.0f * t - BACK_IN_OUT)) / 2.0f
                        : (Pow2(2.0f * t - 2.0f) * ((BACK_IN_OUT + 1.0f) * (t * 2.0f - 2.0f) + BACK_IN_OUT) +
                           2.0f) /
                              2.0f;
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC);
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC) + 1.0f;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT)) /
                         2.0f
                   : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT)) /
                             2.0f +
                         1.0f;
    // At t = 0.5 the sine term adds about 0.157 and the last factor is 1.6, so the result is about
    // 0.657 * 1.6 = 1.05, already past the end.
    case Ease::Spring:
        // A damped wobble that settles on the end: overshoots early, rests late.
        return (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
               (1.0f + 1.2f * (1.0f - t));
    }
    // Reached by a number outside the enum. The recursion ends after one step because DEFAULT_EASE
    // has a case above.
    return Curve(DEFAULT_EASE, t);
}

} // namespace

// Without the early exits InExpo would start at 2^-10, about 0.001, and OutExpo would end as far
// short of 1.
float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f; // also NaN
    if (t >= 1.0f) return 1.0f;   // the exponential and elastic curves only come close
    return Curve(ease, t);
}

} // namespace engine::tween
