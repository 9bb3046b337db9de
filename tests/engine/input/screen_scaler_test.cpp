/*
 * Checks the canvas size and scale that each match mode derives from a screen size, around a
 * reference of 1080 by 1920.
 */
#include <gtest/gtest.h>

#include "engine/input/screen_scaler.h"

using namespace engine;
using namespace engine::input;

TEST(ScreenScaler, FitsTheReferenceCanvasToEachScreenByItsRule) {
    struct Case {
        const char* what;
        ScreenMatchMode mode;
        float match;
        Vector2 screen;
        Vector2 canvas;
    };
    const Case cases[] = {
        {"reference screen", ScreenMatchMode::Expand, 0, {1080, 1920}, {1080, 1920}},
        {"same shape, smaller", ScreenMatchMode::Expand, 0, {720, 1280}, {1080, 1920}},
        {"wider: expand grows the width", ScreenMatchMode::Expand, 0, {1080, 1440}, {1440, 1920}},
        {"taller: expand grows the height", ScreenMatchMode::Expand, 0, {720, 1600}, {1080, 2400}},
        {"wider: shrink cuts the height", ScreenMatchMode::Shrink, 0, {1080, 1440}, {1080, 1440}},
        {"wider: match width", ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1440}, {1080, 1440}},
        {"wider: match height", ScreenMatchMode::MatchWidthOrHeight, 1, {1080, 1440}, {1440, 1920}},
        {"degenerate screen", ScreenMatchMode::Expand, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        ScreenScaler scaler;
        scaler.mode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        // A 1080 by 1440 screen has a width ratio of 1 and a height ratio of 0.75. Expand divides
        // by the smaller, giving 1440 by 1920; shrink divides by the larger, giving 1080 by 1440.
        // An empty screen must give an empty canvas, not a division by zero.
        const Vector2 size = scaler.CanvasSize(c.screen);
        EXPECT_NEAR(size.x, c.canvas.x, 0.01f) << c.what;
        EXPECT_NEAR(size.y, c.canvas.y, 0.01f) << c.what;
    }
}

TEST(ScreenScaler, HalfwayMatchIsTheGeometricMeanOfBothScales) {
    ScreenScaler scaler;
    scaler.mode = ScreenMatchMode::MatchWidthOrHeight;
    scaler.matchWidthOrHeight = 0.5f;
    // Width alone gives 1, height alone 0.75.
    EXPECT_NEAR(scaler.ScaleFactor({1080, 1440}), std::sqrt(0.75f), 1e-5f);
}
