/*
 * Checks how anchors, pivot, offsets, rotation, scale and screen size turn into rectangles on the
 * canvas. The expected numbers rest on a canvas of 1080×1920 units whose centre is (540, 960),
 * with y growing upwards. Tests change a rect transform or its plain transform and read the bounds
 * back without running a frame, so layout has to be current whenever it is asked for. Frames are
 * run just where a click must be delivered.
 */
#include "ui_fixture.h"

namespace tenfold_test {

namespace {

// The text names the failing case, since one test may check several rectangles.
void ExpectRect(const Rect& r, Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

} // namespace

using RectLayout = UiTest;

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceAChildInsideItsParent) {
    // A 400×200 parent centred on the canvas spans (340, 860) to (740, 1060).
    RectTransform* parent = CreateElement(root, "parent", {400, 200});
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect want;
    };
    // Top-right: the pivot lies at the parent's corner (740, 1060) minus 5, so at (735, 1055), and
    // a size of 50 puts the lower left at (685, 1005). Stretched: the size is the parent's plus
    // the delta, 400 − 40 by 200 − 60. Its centre moves by −10 to (530, 950), which gives (350,
    // 880).
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {500, 955, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {685, 1005, 50, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 30}, {340, 860, 400, 30}},
        {"stretched, inset", {0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60}, {350, 880, 360, 140}},
    };
    for (const Case& c : cases) {
        RectTransform* child = CreateElement(&parent->gameObject(), c.what);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.position);
        child->SetSizeDelta(c.size);
        ExpectRect(child->CanvasBounds(), c.want, c.what);
    }
}

TEST_F(RectLayout, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform* parent = CreateElement(root, "parent", {400, 200});
    RectTransform* child = CreateElement(&parent->gameObject(), "child");
    child->StretchToParent();
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child->offsetMax(), (Vector2{-30, -40}));
    // For a stretched child the size delta is offsetMax minus offsetMin: −30 − 10 = −40 and −40 −
    // 20 = −60.
    EXPECT_EQ(child->sizeDelta(), (Vector2{-40, -60}));
    ExpectRect(child->CanvasBounds(), {350, 880, 360, 140}, "inset");
    // A stretched child follows its parent's size.
    parent->SetSizeDelta({600, 200});
    // The parent now spans x from 240 to 840. The same insets give a left edge of 250 and a width
    // of 600 − 40 = 560.
    ExpectRect(child->CanvasBounds(), {250, 880, 560, 140}, "after the parent grew");
}

TEST_F(RectLayout, RotationAndScaleOfTheTransformTurnTheRectangleAndItsHitArea) {
    RectTransform* arm = CreateElement(root, "arm", {0, 0});
    Image* tip = CreateImage(&arm->gameObject(), "tip", {40, 20}, {100, 0});
    arm->transform().SetLocalEulerAngles({0, 0, 90});
    const Vector2 centre = tip->rectTransform()->CanvasCenter();
    // A quarter turn carries the tip's offset of 100 from x to y, so its centre moves from (640,
    // 960) to (540, 1060).
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 1060, 1e-3f);
    EXPECT_EQ(TopAt(Mid(0, 100 + 15)), "tip"); // 20 wide across, 40 tall along the arm now
    // The turned tip reaches 10 to either side, so 15 misses. Without the turn its half width of
    // 20 would have covered this point.
    EXPECT_EQ(TopAt(Mid(15, 100)), "");

    arm->transform().SetLocalEulerAngles({0, 0, 0});
    arm->transform().SetLocalScale({2, 2, 1});
    // Scaling the arm doubles both the offset and the size: the centre is at 540 + 200 and the tip
    // measures 80×40.
    ExpectRect(tip->rectTransform()->CanvasBounds(), {540 + 200 - 40, 960 - 20, 80, 40}, "doubled");
}

TEST_F(RectLayout, AMoveWrittenToTheTransformIsAdoptedAndTheTransformMirrorsTheRectangle) {
    RectTransform* panel = CreateElement(root, "panel", {200, 100}, {30, 40});
    EXPECT_EQ(panel->transform().localPosition(), (Vector3{30, 40, 0}));
    // World positions of UI elements read in canvas units.
    EXPECT_EQ(panel->transform().position(), (Vector3{570, 1000, 0}));

    // Written to the transform behind the rectangle's back; the anchored position has to follow by
    // the next read.
    panel->transform().SetLocalPosition({-50, 10, 0}); // a tween moving the transform, say
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{-50, 10}));
    EXPECT_NEAR(panel->CanvasCenter().x, 490, 1e-3f);

    GameObject* coin = world.Instantiate(
        [](GameObject& go) {
            go.AddComponent<RectTransform>()->SetSizeDelta({10, 10});
        },
        "coin", {100, 200, 0}, Quaternion::Identity(), root);
    // The position given to Instantiate is a world position, so the centre is (100, 200) itself
    // and not an offset from the root's centre.
    EXPECT_EQ(coin->GetComponent<RectTransform>()->CanvasCenter(), (Vector2{100, 200}));
}

TEST_F(RectLayout, CanvasScalingMapsScreenPixelsToReferenceUnits) {
    int clicks = 0;
    Button* corner = ButtonAt("corner", {-10, -10}, {100, 100}, &clicks);
    RectTransform* rect = corner->GetComponent<RectTransform>();
    // Re-anchors the button to the top right, so its −10 offsets now count from that corner and it
    // follows the corner when the canvas changes size.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});

    input.SetScreenSize({720, 1280});
    // 720 / 1080 and 1280 / 1920 are both 2/3, so the canvas keeps its size in units.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(canvas->size().x, 1080, 1e-3f);
    EXPECT_NEAR(canvas->size().y, 1920, 1e-3f);
    // The button spans canvas x 970..1070, pixels 646.7..713.3.
    input.InjectPointerDown({700, 1260});
    input.InjectPointerUp();
    world.Frame();
    // Pixel (700, 1260) divided by 2/3 is canvas (1050, 1890), inside the button.
    EXPECT_EQ(clicks, 1);

    input.SetScreenSize({1080, 1440}); // a wider screen: the canvas grows sideways
    // The height sets the scale here, 1440 / 1920 = 0.75, so the width becomes 1080 / 0.75 = 1440
    // units.
    EXPECT_NEAR(canvas->size().x, 1440, 1e-3f);
    EXPECT_NEAR(canvas->size().y, 1920, 1e-3f);
    EXPECT_NEAR(rect->CanvasBounds().max().x, 1430, 1e-3f) << "anchored to the right edge";
    input.InjectPointerDown({1070, 1430}); // canvas (1426.7, 1906.7)
    input.InjectPointerUp();
    world.Frame();
    // The second click lands because the button moved with the edge and now spans x from 1330 to
    // 1430; at its old place, up to 1070, it would have been missed.
    EXPECT_EQ(clicks, 2);
}

} // namespace tenfold_test
