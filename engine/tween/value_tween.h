#pragma once
// A tween of one value read and written through functions: float, Vector2, Vector3,
// Quaternion or Color. Eases that overshoot carry the value past its end and back.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {

// How a value runs from `a` to `b`: Between() is worked out once when the tween starts,
// At() every frame.
template <class T> struct Interpolate {
    struct Span {
        T a, b;
    };
    static Span Between(const T& a, const T& b) { return {a, b}; }
    static T At(const Span& s, float t) { return s.a + (s.b - s.a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <> struct Interpolate<Color> {
    struct Span {
        Color a, b;
    };
    static Span Between(Color a, Color b) { return {a, b}; }
    static Color At(const Span& s, float t) {
        return {s.a.r + (s.b.r - s.a.r) * t, s.a.g + (s.b.g - s.a.g) * t, s.a.b + (s.b.b - s.a.b) * t,
                s.a.a + (s.b.a - s.a.a) * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

// The shortest arc; `t` outside [0, 1] keeps turning the same way.
template <> struct Interpolate<Quaternion> {
    struct Span {
        Quaternion a, b;
        float theta = 0, sinTheta = 0; // 0: nearly the same, blended linearly
    };
    static Span Between(Quaternion a, Quaternion b) {
        float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        Span s{a, b};
        if (d <= 0.9995f) {
            s.theta = std::acos(d);
            s.sinTheta = std::sin(s.theta);
        }
        return s;
    }
    static Quaternion At(const Span& s, float t) {
        float wa = 1 - t, wb = t;
        if (s.sinTheta > 0) {
            wa = std::sin((1 - t) * s.theta) / s.sinTheta;
            wb = std::sin(t * s.theta) / s.sinTheta;
        }
        return Quaternion{s.a.x * wa + s.b.x * wb, s.a.y * wa + s.b.y * wb, s.a.z * wa + s.b.z * wb,
                          s.a.w * wa + s.b.w * wb}
            .Normalized();
    }
    // A relative rotation turns on from the start.
    static Quaternion Add(Quaternion a, Quaternion b) { return (a * b).Normalized(); }
};

template <class T> class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void Begin() override {
        const T start = get_ ? get_() : T{};
        span_ = Interpolate<T>::Between(start, relative ? Interpolate<T>::Add(start, end_) : end_);
    }
    void Apply(float p) override {
        if (set_) set_(Interpolate<T>::At(span_, p));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    typename Interpolate<T>::Span span_{};
};

} // namespace engine::tween
