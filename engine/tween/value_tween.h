#pragma once
// A tween of one value read and written through functions: float, Vector2, Vector3,
// Quaternion or Color. Eases that overshoot carry the value past its end and back.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {

template <class T> struct Interpolate {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <> struct Interpolate<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

template <> struct Interpolate<Quaternion> {
    // Shortest arc; `t` outside [0, 1] keeps turning the same way.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f)
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        float theta = std::acos(d);
        float s = std::sin(theta);
        float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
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
        start_ = get_ ? get_() : T{};
        if (relative) end_ = Interpolate<T>::Add(start_, end_);
    }
    void Apply(float p) override {
        if (set_) set_(Interpolate<T>::Lerp(start_, end_, p));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

} // namespace engine::tween
