/*
 * Pins down the numeric contract of Evaluate, which maps an ease kind and a progress value to an
 * eased value. One loop checks both ends of the enumerated curves, and the other tests check
 * clamping, sample points and overshoot. No world is needed, because each call depends on its
 * arguments alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

using namespace engine::tween;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The casts need the enum values to be contiguous, so a new ease inside this range is covered
    // without editing the test.
    for (int k = static_cast<int>(FIRST_EASE); k <= static_cast<int>(LAST_EASE); ++k) {
        const Ease ease = static_cast<Ease>(k);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << "ease " << k;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << "ease " << k;
        // Close to the ends the curve is close to the ends too: no jump at the last frame.
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.05f) << "ease " << k;
        EXPECT_NEAR(Evaluate(ease, 0.001f), 0.0f, 0.05f) << "ease " << k;
    }
}

TEST(Ease, ProgressOutsideTheRangeIsClamped) {
    EXPECT_EQ(Evaluate(Ease::OutQuad, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::OutQuad, 1.5f), 1.0f);
    // NaN fails every ordered comparison, so it has to end up as 0 explicitly.
    EXPECT_EQ(Evaluate(Ease::OutQuad, std::nanf("")), 0.0f);
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutSine, 0.5f, 0.5f},  {Ease::InOutQuad, 0.25f, 0.125f},
    };
    // InOutCubic at 0.25 is 4 · 0.25³ = 0.0625, and OutExpo at 0.5 is 1 − 2⁻⁵ = 0.96875.
    for (auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, SpringAndBackOvershootTheEndBeforeSettling) {
    float peakSpring = 0, peakBack = 0;
    for (float t = 0; t <= 1.0f; t += 0.01f) {
        peakSpring = std::max(peakSpring, Evaluate(Ease::Spring, t));
        peakBack = std::max(peakBack, Evaluate(Ease::OutBack, t));
    }
    EXPECT_GT(peakSpring, 1.0f);
    EXPECT_GT(peakBack, 1.0f);
    EXPECT_EQ(static_cast<int>(Ease::Spring), 32); // the kind scene data stores for a pop-in
}
