/*
 * Drives the input system with injected keys, pointers and joystick values and reads the state
 * back through its query methods. Injected events wait until world.Frame() takes them in, so the
 * usual order is inject, step a frame, check. Down and up edges last one frame, held state until
 * the release. On-screen buttons set through SetVirtualButton are different: they show at once.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/scene/test_world.h"

using namespace engine;
using namespace engine::input;

namespace {

struct Input : ::testing::Test {
    TestWorld world;
    // Obtained from world, so world has to stay declared above it: members are initialised in
    // declaration order.
    InputSystem& input = world.System<InputSystem>();
};

} // namespace

TEST_F(Input, KeyGoesDownIsHeldAndComesUpAcrossFrames) {
    input.InjectKeyDown("p"); // letters are case-blind
    world.Frame();
    EXPECT_TRUE(input.GetKeyDown("P"));
    EXPECT_TRUE(input.GetKey("P"));
    EXPECT_FALSE(input.GetKeyUp("P"));
    world.Frame();
    EXPECT_FALSE(input.GetKeyDown("P"));
    EXPECT_TRUE(input.GetKey("P"));
    input.InjectKeyUp("P");
    world.Frame();
    EXPECT_TRUE(input.GetKeyUp("P"));
    EXPECT_FALSE(input.GetKey("P"));
    world.Frame();
    EXPECT_FALSE(input.GetKeyUp("P"));
}

TEST_F(Input, QueuedEventsWaitForTheNextFrame) {
    world.Frame();
    input.InjectKeyDown("Space");
    input.InjectPointerDown({10, 20});
    EXPECT_FALSE(input.GetKey("Space"));
    EXPECT_FALSE(input.GetMouseButton(0));
    world.Frame();
    EXPECT_TRUE(input.GetKey("Space"));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(Input, APressAndReleaseInOneFrameReportBothAndLeaveNothingHeld) {
    // One call queues both the press and the release, as the edges checked below show.
    input.InjectKey("C");
    input.InjectPointerDown({5, 5});
    input.InjectPointerUp();
    world.Frame();
    EXPECT_TRUE(input.GetKeyDown("C"));
    EXPECT_TRUE(input.GetKeyUp("C"));
    // Held is the state after the frame's last event, so it is false although the press was
    // reported.
    EXPECT_FALSE(input.GetKey("C"));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(Input, TouchPhasesFollowTheFingerAndEndedTouchesLeaveNextFrame) {
    struct Step {
        std::function<void()> act;
        TouchPhase phase;
        Vector2 delta;
    };
    std::vector<Step> steps{
        {[&] {
             input.InjectPointerDown({100, 100}, 3);
         },
         TouchPhase::Began,
         {}},
        {[&] {
             input.InjectPointerMove({130, 90}, 3);
         },
         TouchPhase::Moved,
         {30, -10}},
        {[] {}, TouchPhase::Stationary, {}},
        {[&] { input.InjectPointerUp(3); }, TouchPhase::Ended, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        world.Frame();
        // Holds for the last step too: a lifted finger is still listed for one frame, so that its
        // Ended phase can be seen.
        ASSERT_EQ(input.touchCount(), 1) << "step " << i;
        Touch t = input.GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, steps[i].phase) << "step " << i;
        // Delta is the movement since the previous frame: (100, 100) to (130, 90) gives (30, -10),
        // and the still frame after it gives zero.
        EXPECT_EQ(t.deltaPosition, steps[i].delta) << "step " << i;
    }
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{130, 90})); // lifted where it last was
    world.Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.GetMouseButton(0)); // finger 3 is not the primary pointer
}

TEST_F(Input, ALiftWithNoPressIsIgnoredAndFreeFingersSkipHeldAndQueuedOnes) {
    input.InjectPointerUp({1, 1}, 0);
    world.Frame();
    EXPECT_TRUE(input.framePointerEvents().empty());
    EXPECT_FALSE(input.GetMouseButtonUp(0));

    input.InjectPointerDown({1, 1}, 0);
    world.Frame();
    input.InjectPointerDown({2, 2}, 1);
    // Pointer 0 is held and pointer 1 has only a queued press, yet both count as taken. Handing
    // out 1 here would let two fingers share an id.
    EXPECT_EQ(input.FreePointerId(), 2);
    input.InjectPointerUp(1);
    // The queued lift frees 1 again before any frame has run.
    EXPECT_EQ(input.FreePointerId(), 1);
}

TEST_F(Input, MovementComesFromTheJoystickWhenDeflectedElseFromTheKeys) {
    input.InjectKeyDown("W");
    input.InjectKeyDown("Right");
    world.Frame();
    const Vector2 diagonal = input.GetAxis("movement");
    // W gives (0, 1) and Right gives (1, 0). The sum (1, 1) is scaled to length 1, so each part is
    // 1 / √2, about 0.7071, and diagonals are no faster.
    EXPECT_NEAR(diagonal.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(diagonal.y, 0.7071f, 1e-4f);
    EXPECT_NEAR(input.GetAxisValue("Horizontal"), 0.7071f, 1e-4f);

    input.InjectJoystick(-0.5f, 0.25f);
    EXPECT_EQ(input.GetAxis("movement"), diagonal); // injected input lands with the next frame
    world.Frame();
    // Both keys are still down, so the joystick replaces their direction and is not added to it.
    EXPECT_EQ(input.GetAxis("movement"), (Vector2{-0.5f, 0.25f}));
    EXPECT_FLOAT_EQ(input.GetAxisValue("Vertical"), 0.25f);

    input.InjectJoystick(3, 4); // no further than a finger could push it
    world.Frame();
    // (3, 4) has length 5 and is cut back to 1.
    EXPECT_NEAR(input.GetAxis("movement").Magnitude(), 1.0f, 1e-5f);

    input.InjectJoystick(0, 0);
    input.InjectKeyUp("W");
    input.InjectKeyUp("Right");
    world.Frame();
    EXPECT_EQ(input.GetAxis("movement"), (Vector2{}));
}

TEST_F(Input, AnUnknownAxisReadsZeroAndWarnsOnce) {
    // The log is reached through static calls and outlives a test, so earlier lines would spoil
    // the count.
    Log::ClearRecent();
    EXPECT_EQ(input.GetAxis("Steering"), (Vector2{}));
    EXPECT_EQ(input.GetAxisValue("Throttle"), 0.0f);
    input.GetAxis("Steering");
    int warnings = 0;
    // Counts only lines that name Steering, which leaves the warning about Throttle out.
    for (auto& line : Log::Recent()) warnings += line.find("Steering") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(Input, JumpIsFedBySpaceAndByOnScreenButtonsAndComesUpWhenBothLetGo) {
    input.InjectKeyDown("Space");
    world.Frame();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    world.Frame();
    input.SetVirtualButton("Jump", true); // a finger on the jump button, mid-frame
    // No frame is needed, and Space already holding Jump does not hide it: the second source's
    // press is a new down.
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    input.InjectKeyUp("Space");
    world.Frame();
    EXPECT_FALSE(input.GetButtonUp("Jump")) << "the on-screen button still holds it";
    EXPECT_TRUE(input.GetButton("Jump"));
    input.SetVirtualButton("Jump", false);
    // The up edge comes with the last source to let go.
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetButton("Jump"));
}

TEST_F(Input, PositionsConvertBetweenPixelsAndReferenceCanvasUnits) {
    input.SetScreenSize({720, 1280});
    input.InjectPointerDown({360, 640});
    world.Frame();
    EXPECT_EQ(input.mousePosition(), (Vector2{360, 640}));
    const Vector2 units = input.mouseCanvasPosition();
    // The reference canvas is 1080 by 1920, so a 720 by 1280 screen has a scale of 2/3, and pixel
    // 360 becomes 360 / (2/3) = 540 units.
    EXPECT_NEAR(units.x, 540, 1e-3f);
    EXPECT_NEAR(units.y, 960, 1e-3f);
    const Vector2 back = input.CanvasToScreen({540, 1200});
    EXPECT_NEAR(back.x, 360, 1e-3f);
    EXPECT_NEAR(back.y, 800, 1e-3f);

    EXPECT_EQ(input.FromTopLeftPixels({10, 0}), (Vector2{10, 1280})) << "a window's top row is our highest";

    input.SetScreenSize({0, 1280});
    // A size with a zero side is refused and the earlier one stays.
    EXPECT_EQ(input.screenSize(), (Vector2{720, 1280}));
    EXPECT_TRUE(Log::RecentContains("positive width and height"));
}

TEST_F(Input, WhileBlockedPressesAreDroppedAndReleasesStillLetGo) {
    bool covered = false;
    // Captures covered by reference, so changing the flag below changes the answer.
    input.SetBlocker([&] { return covered; });
    input.InjectKeyDown("Space");
    input.InjectPointerDown({5, 5}, 1);
    // Space and finger 1 go down while nothing covers the game. They are the presses whose
    // releases must get through later, or they would stay held.
    world.Frame();
    covered = true;
    input.InjectPointerDown({10, 10});
    input.InjectPointerUp();
    input.InjectKeyDown("P");
    input.InjectJoystick(1, 0);
    input.InjectKeyUp("Space");
    input.InjectPointerUp(1);
    world.Frame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0)) << "a lift of a dropped press means nothing";
    // Only the lift of finger 1 is left; both events of pointer 0 were dropped.
    EXPECT_TRUE(input.framePointerEvents().size() == 1 && input.framePointerEvents()[0].pointerId == 1);
    EXPECT_FALSE(input.GetKeyDown("P"));
    EXPECT_TRUE(input.GetKeyUp("Space"));
    EXPECT_EQ(input.GetAxis("movement"), Vector2{});
    covered = false;
    input.InjectPointerDown({10, 10});
    world.Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(0)) << "uncovered, the game hears the next press";
}
