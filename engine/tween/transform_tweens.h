#pragma once
// Transform shortcuts. Each tween's target is the transform's object: the tween dies with
// it and answers to KillTweens(transform). Single-axis moves change only their axis, so
// a move of x and a move of y on one object run side by side.
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine::tween {

enum class RotateMode {
    Fast,          // the shortest way to the end orientation
    FastBeyond360, // Euler angles run from the current ones, read in [0, 360), to the end as given
};

Tween Move(Transform& transform, Vector3 end, float seconds);
Tween MoveX(Transform& transform, float end, float seconds);
Tween MoveY(Transform& transform, float end, float seconds);
Tween MoveZ(Transform& transform, float end, float seconds);
Tween LocalMove(Transform& transform, Vector3 end, float seconds);
Tween LocalMoveX(Transform& transform, float end, float seconds);
Tween LocalMoveY(Transform& transform, float end, float seconds);
Tween LocalMoveZ(Transform& transform, float end, float seconds);

// `end` in degrees, Euler Z, X, Y as everywhere.
Tween Rotate(Transform& transform, Vector3 end, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 end, float seconds, RotateMode mode = RotateMode::Fast);

Tween Scale(Transform& transform, Vector3 end, float seconds);
Tween Scale(Transform& transform, float end, float seconds);

// Kills every tween whose target is this transform's object.
int KillTweens(Transform& transform, bool complete = false);
bool IsTweening(const Transform& transform);

} // namespace engine::tween
