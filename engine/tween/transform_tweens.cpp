/*
 * Builds tweens that drive a transform's position, rotation or scale. Each shortcut supplies a
 * getter and a setter to Make, directly or through an axis helper or overload; Make binds them to
 * the transform and passes them to the TweenSystem of the object's world, with the game object as
 * target. KillTweens and IsTweening look up that same object, so they cover the tweens of all
 * these shortcuts together, not one property.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

namespace {

TweenSystem& SystemOf(const Transform& t) {
    return Tweens(t.gameObject().world());
}
Weak<Object> TargetOf(Transform& t) {
    return Weak<Object>(&t.gameObject());
}

// The transform outlives these functions: the tween stops when its object is destroyed.
template <class T, class Get, class Set> Tween Make(Transform& t, T end, float seconds, Get get, Set set) {
    Transform* tr = &t;
    return SystemOf(t).To<T>(
        TargetOf(t), [tr, get] { return get(*tr); }, [tr, set](T v) { set(*tr, v); }, end, seconds);
}

// `v` is a copy, so the caller's vector is untouched. An axis other than 0 or 1 means z.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}
float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The setter reads the position afresh on each call and replaces one component: at (1, 2, 3) a y
// value of 5 writes (1, 5, 3). Writing back a position kept from the start would undo a tween
// running on another axis.
Tween MoveAxis(Transform& t, int axis, float end, float seconds) {
    return Make<float>(
        t, end, seconds, [axis](Transform& x) { return Axis(x.position(), axis); },
        [axis](Transform& x, float v) { x.SetPosition(WithAxis(x.position(), axis, v)); });
}

Tween LocalMoveAxis(Transform& t, int axis, float end, float seconds) {
    return Make<float>(
        t, end, seconds, [axis](Transform& x) { return Axis(x.localPosition(), axis); },
        [axis](Transform& x, float v) { x.SetLocalPosition(WithAxis(x.localPosition(), axis, v)); });
}

} // namespace

Tween Move(Transform& t, Vector3 end, float seconds) {
    return Make<Vector3>(
        t, end, seconds, [](Transform& x) { return x.position(); },
        [](Transform& x, Vector3 v) { x.SetPosition(v); });
}
Tween MoveX(Transform& t, float end, float seconds) {
    return MoveAxis(t, 0, end, seconds);
}
Tween MoveY(Transform& t, float end, float seconds) {
    return MoveAxis(t, 1, end, seconds);
}
Tween MoveZ(Transform& t, float end, float seconds) {
    return MoveAxis(t, 2, end, seconds);
}

Tween LocalMove(Transform& t, Vector3 end, float seconds) {
    return Make<Vector3>(
        t, end, seconds, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}
Tween LocalMoveX(Transform& t, float end, float seconds) {
    return LocalMoveAxis(t, 0, end, seconds);
}
Tween LocalMoveY(Transform& t, float end, float seconds) {
    return LocalMoveAxis(t, 1, end, seconds);
}
Tween LocalMoveZ(Transform& t, float end, float seconds) {
    return LocalMoveAxis(t, 2, end, seconds);
}

// FastBeyond360 blends the three angles as plain numbers, so from y = 10 to 370 the object makes a
// full turn. Fast turns the end angles into an orientation first, where 370 and 10 are the same,
// so that tween has nothing to turn.
Tween Rotate(Transform& t, Vector3 end, float seconds, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360)
        return Make<Vector3>(
            t, end, seconds, [](Transform& x) { return x.eulerAngles(); },
            [](Transform& x, Vector3 v) { x.SetEulerAngles(v); });
    return Make<Quaternion>(
        t, Quaternion::Euler(end), seconds, [](Transform& x) { return x.rotation(); },
        [](Transform& x, Quaternion q) { x.SetRotation(q); });
}

Tween LocalRotate(Transform& t, Vector3 end, float seconds, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360)
        return Make<Vector3>(
            t, end, seconds, [](Transform& x) { return x.localEulerAngles(); },
            [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); });
    return Make<Quaternion>(
        t, Quaternion::Euler(end), seconds, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, Quaternion q) { x.SetLocalRotation(q); });
}

Tween Scale(Transform& t, Vector3 end, float seconds) {
    return Make<Vector3>(
        t, end, seconds, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}
Tween Scale(Transform& t, float end, float seconds) {
    return Scale(t, Vector3{end, end, end}, seconds);
}

// The object is the lookup key, so tweens set on it by other code are killed along with the ones
// made here; the result is whatever KillTarget returns.
int KillTweens(Transform& t, bool complete) {
    return SystemOf(t).KillTarget(&t.gameObject(), complete);
}
bool IsTweening(const Transform& t) {
    return SystemOf(t).IsTweening(&t.gameObject());
}

} // namespace engine::tween
