#pragma once
// Free flight of a drag-damped body as the physics steps it: in each step the speed is
// divided by 1 + drag x step, gravity is added, and the body moves by the new speed.
#include "engine/core/math.h"

namespace tenfold {

// Where a body launched from `start` at `velocity` (m/s) is after `seconds`, rounded to
// whole steps of `stepSeconds`.
engine::Vector3 DragDampedFlight(engine::Vector3 start, engine::Vector3 velocity, float drag,
                                 engine::Vector3 gravity, float seconds, float stepSeconds);

} // namespace tenfold
