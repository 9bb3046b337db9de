// The shine and drag-to-rotate.
#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "framework/rotate_area.h"
#include "framework/ui_shine_fx.h"

using namespace tenfold;
using engine::ui::PointerEventData;

TEST(UIShineFx, SweepsAcrossInOneSecondAtUnitSpeedThenWaitsToShineAgain) {
    engine::TestWorld world;
    auto* image =
        engine::ui::CreateImage(&engine::ui::CreateCanvas(world)->gameObject(), "Badge", {100, 100});
    auto* shine = image->gameObject().AddComponent<UIShineFx>();

    // At unit speed 0.9 seconds bring the shine to 0.9. The next 0.2 pass 1, which ends the sweep
    // and sets the material back to 0.
    world.Step(0.9);
    EXPECT_TRUE(shine->canShine);
    EXPECT_NEAR(shine->shineLocation, 0.9f, 1e-4f);
    ASSERT_TRUE(shine->material);
    EXPECT_NEAR(shine->material->GetFloat(UIShineFx::SHINE_LOCATION), 0.9f, 1e-4f);
    world.Step(0.2);
    EXPECT_FALSE(shine->canShine);
    EXPECT_FLOAT_EQ(shine->material->GetFloat(UIShineFx::SHINE_LOCATION), 0.0f);

    // The sweep ended about one second in. At 2.9 seconds in total it still waits and at 3.2 it is
    // ready, so the pause lasts about two seconds.
    world.Step(1.8);
    EXPECT_FALSE(shine->canShine);
    world.Step(0.3);
    EXPECT_TRUE(shine->canShine);

    world.Step(1.1);
    ASSERT_FALSE(shine->canShine);
    shine->SetEnabled(false);
    EXPECT_TRUE(shine->canShine) << "disabled, it is ready to shine again";
}

TEST(RotateArea, ADragTurnsTheModelAgainstTheFingerByTheRotateSpeed) {
    engine::TestWorld world;
    auto* area = world.CreateObject("RotateArea")->AddComponent<RotateArea>();
    engine::GameObject* model = world.CreateObject("Model");
    area->player = model;
    area->rotateSpeed = 2.0f;
    PointerEventData data;
    data.position = {100, 500};
    area->OnBeginDrag(data);
    data.position = {130, 520};
    area->OnDrag(data);
    // Moving from 100 to 130 is +30, times the speed 2 and reversed gives -60, read back as 300.
    // The next move is measured from 130, not from the start: -10 turns the model by +20, to 320.
    EXPECT_NEAR(model->transform().eulerAngles().y, 300.0f, 1e-3f);
    data.position = {120, 520};
    area->OnDrag(data);
    EXPECT_NEAR(model->transform().eulerAngles().y, 320.0f, 1e-3f);
    EXPECT_EQ(area->mouseDeltaPosition, (engine::Vector2{-10, 0}));
}
