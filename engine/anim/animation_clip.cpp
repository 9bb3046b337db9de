/*
 * Samples transform curves and offers chainable calls for putting a clip together. Curve sorts its
 * keys by time, which Sample relies on for its binary search.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine::anim {

Vector3 TransformCurve::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time is now strictly between the first and last key, so next is neither begin nor end
    // and prev exists. With keys of 10 at 1 s and 20 at 3 s, time 1.5 gives u = 0.25 and the value
    // 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float u = span > 0 ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * u;
}

AnimationClip AnimationClip::Once(float seconds, std::string name) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = seconds;
    return c;
}

AnimationClip AnimationClip::Looping(float seconds, std::string name) {
    AnimationClip c = Once(seconds, std::move(name));
    c.loop = true;
    return c;
}

AnimationClip& AnimationClip::Event(float time, std::string function, EventArgument argument) {
    events.push_back({time, std::move(function), argument});
    return *this;
}

AnimationClip& AnimationClip::Curve(std::string path, CurveProperty property, std::vector<Keyframe> keys) {
    // Stable, so keys that share a time keep the order given; two such keys between the ends make
    // a sudden jump.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

} // namespace engine::anim
