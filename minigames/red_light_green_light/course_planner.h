#pragma once
// Plans a runner's way up the course round the obstacles, as a cost over a grid of half-metre
// cells from the finish back to the runner. A runner never steps backwards, so every move
// is forwards, forwards and aside, or aside.
#include <vector>

#include "engine/core/math.h"

namespace tenfold {

struct CourseHazard {
    engine::Vector2 centre; // x, z
    engine::Vector2 half;   // extents in x and z within which the runner touches it
};

struct CourseBounds {
    float halfWidth = 15.0f; // lanes lie within |x| <= halfWidth
    float finishZ = 30.0f;   // reaching this z is done
};

// The unit direction (x, z) to steer now from `at`; (0, 1) when the way ahead is clear, and
// straight ahead as well when no way round is left. The way keeps a margin off each hazard
// where it can, and passes closer only where it must.
engine::Vector2 PlanCourseStep(engine::Vector2 at, const std::vector<CourseHazard>& hazards,
                               CourseBounds bounds);

} // namespace tenfold
