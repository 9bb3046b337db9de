#include <gtest/gtest.h>

#include <cmath>

#include "minigames/red_light_green_light/course_planner.h"

namespace tenfold {
namespace {

using engine::Vector2;

TEST(CoursePlanner, RunsStraightWhenClearAndRoundWhatStandsInTheWay) {
    const CourseBounds bounds{15, 30};
    EXPECT_EQ(PlanCourseStep({0, 0}, {}, bounds), (Vector2{0, 1}));
    // Beside the lane, nothing changes.
    EXPECT_EQ(PlanCourseStep({0, 0}, {{{3, 2}, {1, 1}}}, bounds), (Vector2{0, 1}));
    // Right ahead: it bears off to one side, never back.
    const Vector2 round = PlanCourseStep({0, 0}, {{{0, 2}, {1, 1}}}, bounds);
    EXPECT_GT(std::abs(round.x), 0.7f);
    EXPECT_GE(round.y, 0.0f);
}

TEST(CoursePlanner, HeadsForTheOnlyGapInARowOfHazards) {
    std::vector<CourseHazard> row;
    for (float x = -15; x <= 15; x += 2)
        if (x != 5) row.push_back({{x, 3}, {1.2f, 0.5f}}); // a gap at x = 5
    const Vector2 step = PlanCourseStep({0, 0}, row, {15, 30});
    EXPECT_GT(step.x, 0.5f);
    // Standing right at the row, it steps aside rather than into it.
    const Vector2 aside = PlanCourseStep({0, 2}, row, {15, 30});
    EXPECT_GT(aside.x, 0.9f);
    EXPECT_NEAR(aside.y, 0.0f, 0.3f);
}

} // namespace
} // namespace tenfold
