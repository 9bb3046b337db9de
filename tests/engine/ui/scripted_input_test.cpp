/*
 * Drives the game through ScriptedInput and checks what arrives at the input system, at pointer
 * handlers and at a button. Each test issues its script calls, runs a world frame and then reads
 * the result.
 */
#include "engine/ui/scripted_input.h"
#include "ui_fixture.h"

namespace tenfold_test {

using Scripted = UiTest;

TEST_F(Scripted, TouchLinesUseReferenceCanvasPixelsWhateverTheScreen) {
    input.SetScreenSize({720, 1280});
    auto* pad = CreateImage(root, "pad", {200, 200}, {0, 240})->gameObject().AddComponent<PointerLog>(log);
    ScriptedInput script(world);
    // A 720 wide screen shows the 1080 wide canvas at two thirds, so (540, 1200) arrives as pixel
    // (360, 800).
    script.TouchDown({540, 1200}); // the pad's centre in canvas units
    world.Frame();
    EXPECT_NEAR(input.mousePosition().x, 360, 1e-3f);
    EXPECT_NEAR(input.mousePosition().y, 800, 1e-3f);
    script.TouchMove({600, 1100});
    world.Frame();
    script.TouchUp();
    world.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"pad.Down", "pad.BeginDrag", "pad.Drag", "pad.Up", "pad.Click",
                                             "pad.EndDrag"}));
    // The lift takes no point of its own; the last move, (600, 1100), becomes (400, 733.333)
    // pixels.
    EXPECT_NEAR(pad->drags.back().position.x, 400, 1e-3f); // lifted where it last was
    EXPECT_NEAR(pad->drags.back().position.y, 733.333f, 1e-3f);
}

TEST_F(Scripted, KeyJoystickAndTapLinesReachTheGame) {
    int clicks = 0;
    ButtonAt("TapToStartButton", {0, 0}, {300, 120}, &clicks);
    ScriptedInput script(world);
    script.Key("P");
    script.Joystick(0, 1);
    EXPECT_TRUE(script.Tap("TapToStartButton"));
    EXPECT_FALSE(script.Tap("NoSuchButton"));
    world.Frame();
    EXPECT_TRUE(input.GetKeyDown("P"));
    EXPECT_EQ(input.GetAxis("movement"), (Vector2{0, 1}));
    EXPECT_EQ(clicks, 1);
}

} // namespace tenfold_test
