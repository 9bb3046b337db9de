/*
 * Checks how FramePacer turns elapsed wall time into whole frames to run. Advance returns the
 * frames due and carries the remainder, which owed and SecondsToNextFrame expose, so each result
 * depends on the earlier calls to the same pacer.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(FramePacer, WallTimeBecomesWholeFramesWithTheRestCarried) {
    struct Step {
        double wall;
        int frames;
    };
    // On time, early, late by a frame and a half, then the half that was carried.
    const Step steps[] = {{FRAME, 1}, {FRAME * 0.4, 0}, {FRAME * 0.6, 1}, {FRAME * 2.5, 2}, {FRAME * 0.5, 1}};
    FramePacer pacer;
    for (const auto& s : steps) EXPECT_EQ(pacer.Advance(s.wall, FRAME), s.frames) << s.wall / FRAME;
    EXPECT_NEAR(pacer.owed(), 0, 1e-9);
}

TEST(FramePacer, AHitchIsCappedAndItsSurplusDropped) {
    FramePacer pacer;
    // Five seconds are 300 frames at this rate; only the cap is returned and the rest is not
    // carried over.
    EXPECT_EQ(pacer.Advance(5.0, FRAME), FramePacer::MAX_FRAMES);
    EXPECT_EQ(pacer.owed(), 0);
    EXPECT_EQ(pacer.Advance(FRAME, FRAME), 1);
}

TEST(FramePacer, SaysHowLongToWaitForTheNextFrame) {
    FramePacer pacer;
    EXPECT_NEAR(pacer.SecondsToNextFrame(FRAME), FRAME, 1e-12);
    pacer.Advance(FRAME * 0.75, FRAME);
    EXPECT_NEAR(pacer.SecondsToNextFrame(FRAME), FRAME * 0.25, 1e-12);
}

TEST(FramePacer, NonsenseTimesStepNothing) {
    FramePacer pacer;
    EXPECT_EQ(pacer.Advance(-1.0, FRAME), 0);
    // NaN fails every ordered comparison, so a plain test for negative time would let it through
    // and spoil the carried remainder.
    EXPECT_EQ(pacer.Advance(std::numeric_limits<double>::quiet_NaN(), FRAME), 0);
    EXPECT_EQ(pacer.Advance(1.0, 0.0), 0);
    EXPECT_EQ(pacer.owed(), 0);
}

} // namespace
} // namespace engine::platform
