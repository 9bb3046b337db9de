#include "shell/hit_feedback.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/visual/camera.h"

namespace tenfold {
namespace {

using engine::Vector3;

// Stands in for the camera brain: puts the camera at its pose every frame, after the update.
class Placer final : public engine::Component {
public:
    Vector3 at;

protected:
    void LateUpdate() override { transform().SetLocalPosition(at); }
};

struct ShakeWorld {
    engine::TestWorld world;
    engine::GameObject* eye = nullptr;

    ShakeWorld() {
        engine::GameObject* rig = world.CreateObject("Rig");
        rig->transform().SetPosition({0, 5, 0});
        rig->transform().SetEulerAngles({0, 90, 0});
        eye = world.CreateObject("Main Camera", rig);
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::visual::Camera>();
        eye->transform().SetLocalPosition({1.25f, 2.5f, -8.0f});
        eye->transform().SetLocalEulerAngles({20, 10, 0});
    }
    HitFeedback& feedback() { return HitFeedback::Of(world); }
};

TEST(HitFeedback, TheShakeDiesAwayByTheClockAndLeavesTheCameraExactlyAtRest) {
    for (float timeScale : {1.0f, 0.0f}) { // a game frozen by the lose screen still settles
        SCOPED_TRACE(timeScale);
        ShakeWorld w;
        const Vector3 rest = w.eye->transform().localPosition();
        HitFeedback& feedback = w.feedback();
        w.world.clock.timeScale = timeScale;
        HitFeedback::Play(w.world);
        const double start = w.world.clock.unscaledTime();
        float largest = 0;
        while (feedback.isShaking()) {
            w.world.Frame();
            const float t = static_cast<float>(w.world.clock.unscaledTime() - start);
            const float off = (w.eye->transform().localPosition() - rest).Magnitude();
            const float left = std::max(0.0f, 1.0f - t / feedback.shakeSeconds);
            // Never more than the decaying reach (rounding of the rig's turn aside).
            EXPECT_LE(off, feedback.shakeMetres * left * left * 1.3f + 1e-5f) << "at " << t;
            largest = std::max(largest, off);
            ASSERT_LT(t, 1.0f);
        }
        EXPECT_GT(largest, feedback.shakeMetres * 0.3f); // it did shake
        const double ended = w.world.clock.unscaledTime() - start;
        EXPECT_GE(ended, feedback.shakeSeconds);
        EXPECT_LT(ended, feedback.shakeSeconds + 0.05);
        EXPECT_EQ(w.eye->transform().localPosition(), rest); // exactly, not nearly
        w.world.Frames(10);
        EXPECT_EQ(w.eye->transform().localPosition(), rest);
    }
}

TEST(HitFeedback, ACameraPlacedEveryFrameKeepsItsPlaceOnceTheShakeEnds) {
    ShakeWorld w;
    auto* placer = w.eye->AddComponent<Placer>();
    placer->at = {3, 1, -6};
    HitFeedback::Play(w.world);
    w.world.Frames(3);
    EXPECT_NE(w.eye->transform().localPosition(), placer->at); // the offset lies over the placement
    placer->at = {3.5f, 1, -6};                                // the follow camera moved on meanwhile
    w.world.Step(0.5);
    EXPECT_FALSE(w.feedback().isShaking());
    EXPECT_EQ(w.eye->transform().localPosition(), placer->at);
}

TEST(HitFeedback, TheFlashCoversTheScreenAboveTheHudThenFadesAndIsGone) {
    ShakeWorld w;
    HitFeedback& feedback = w.feedback();
    engine::ui::Image* flash = feedback.flash.Get();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->gameObject().activeInHierarchy()); // nothing between hits
    EXPECT_FALSE(flash->raycastTarget);
    EXPECT_GT(flash->canvas()->effectiveSortOrder(), 0); // the shell's screens are at 0

    HitFeedback::Play(w.world);
    EXPECT_TRUE(flash->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(flash->color().a, feedback.flashColor.a);
    w.world.Step(0.15);
    ASSERT_TRUE(flash->gameObject().activeInHierarchy());
    EXPECT_GT(flash->color().a, 0.1f * feedback.flashColor.a);
    EXPECT_LT(flash->color().a, 0.7f * feedback.flashColor.a);
    w.world.Step(0.14);
    EXPECT_TRUE(flash->gameObject().activeInHierarchy()); // 0.29 s: still fading
    w.world.Step(0.03);
    EXPECT_FALSE(flash->gameObject().activeInHierarchy());

    // A second hit finds the same flash and starts it afresh.
    HitFeedback::Play(w.world);
    EXPECT_EQ(&HitFeedback::Of(w.world), &feedback);
    EXPECT_FLOAT_EQ(flash->color().a, feedback.flashColor.a);
}

} // namespace
} // namespace tenfold
