#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

struct FitCase {
    int windowW, windowH;
    int x, y, width, height;
};

TEST(Letterbox, FitsThePortraitContentCentredWithBars) {
    const FitCase cases[] = {
        {720, 1280, 0, 0, 720, 1280},                                    // the default window: exact fit
        {1080, 1920, 0, 0, 1080, 1920}, {1000, 1280, 140, 0, 720, 1280}, // too wide: bars left and right
        {720, 2000, 0, 360, 720, 1280},                                  // too tall: bars above and below
        {1280, 720, 437, 0, 405, 720},                                   // landscape: a narrow column
    };
    for (const auto& c : cases) {
        Letterbox box = Letterbox::Fit(c.windowW, c.windowH, 1080, 1920);
        EXPECT_EQ(box.x, c.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.y, c.y) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.width, c.width) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.height, c.height) << c.windowW << "x" << c.windowH;
    }
}

TEST(Letterbox, MapsWindowPixelsToContentPixelsAndBack) {
    Letterbox box = Letterbox::Fit(1000, 1280, 1080, 1920);
    // The content's corners and centre.
    EXPECT_EQ(box.WindowToContent({140, 0}), (Vector2{0, 0}));
    EXPECT_EQ(box.WindowToContent({860, 1280}), (Vector2{1080, 1920}));
    EXPECT_EQ(box.WindowToContent({500, 640}), (Vector2{540, 960}));
    Vector2 back = box.ContentToWindow(box.WindowToContent({321, 987}));
    EXPECT_NEAR(back.x, 321, 1e-3);
    EXPECT_NEAR(back.y, 987, 1e-3);
    // A point in a bar maps outside the content and is not contained.
    EXPECT_LT(box.WindowToContent({50, 600}).x, 0);
    EXPECT_FALSE(box.Contains({50, 600}));
    EXPECT_TRUE(box.Contains({500, 600}));
}

TEST(Letterbox, GlViewportCountsFromTheBottom) {
    Letterbox box = Letterbox::Fit(720, 2000, 1080, 1920);
    EXPECT_EQ(box.GlViewportY(2000), 360);
    Letterbox tall = Letterbox::Fit(720, 1500, 1080, 1920); // 110 px above, 110 below
    EXPECT_EQ(tall.y, 110);
    EXPECT_EQ(tall.GlViewportY(1500), 110);
}

TEST(Letterbox, ADegenerateWindowGivesAnEmptyBoxWithoutDividingByZero) {
    Letterbox box = Letterbox::Fit(0, 0, 1080, 1920);
    EXPECT_EQ(box.width, 0);
    EXPECT_EQ(box.WindowToContent({10, 10}), (Vector2{0, 0}));
}

} // namespace
} // namespace engine::render
