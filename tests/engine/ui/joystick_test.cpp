/*
 * Drives the on-screen joystick and an on-screen button with touches or injected input, and checks
 * what game code reads from the input system. A touch is queued, then a frame moves the handle and
 * updates the axis before components run their Update. Runner samples the input there, which shows
 * whether a value arrives in the same frame or a frame late.
 */
#include "engine/ui/joystick.h"
#include "ui_fixture.h"

namespace tenfold_test {

namespace {

// Member order matters: background and handle are read from stick, so stick has to be initialised
// first. The constructor runs one frame before any test body.
struct Stick : UiTest {
    Joystick* stick = CreateJoystick(root, "Joystick", 150);
    RectTransform* background = stick->background.Get();
    RectTransform* handle = stick->handle.Get();
    Stick() { world.Frame(); }
};

// Reads the axis in the frame's Update, as a runner would.
class Runner final : public Component {
public:
    std::vector<Vector2> seen;
    std::vector<bool> jumps;

protected:
    // Stores one sample per frame, so the last entry belongs to the latest frame and the one
    // before it to the frame before.
    void Update() override {
        auto& input = world().System<input::InputSystem>();
        seen.push_back(input.GetAxis("movement"));
        jumps.push_back(input.GetButtonDown("Jump"));
    }
};

} // namespace

TEST_F(Stick, AFingerDragFeedsMovementAndLettingGoReturnsItToZero) {
    auto* runner = world.CreateObject("runner")->AddComponent<Runner>();
    const Vector2 rest = background->anchoredPosition();
    Down({300, 400});
    world.Frame();
    EXPECT_EQ(background->CanvasCenter(), (Vector2{300, 400})) << "the stick appears under the finger";
    EXPECT_EQ(runner->seen.back(), (Vector2{}));

    Move({300 + 75, 400}); // no drag threshold: the handle follows from the first pixel
    world.Frame();
    // The handle's reach is 150, so 75 to the right gives 0.5.
    EXPECT_EQ(runner->seen.back(), (Vector2{0.5f, 0}));
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{75, 0}));

    Move({300, 400 - 600}); // far past the rim
    world.Frame();
    // A pull of 600 is cut to length 1, and the handle stops at the rim, 150 below the centre.
    EXPECT_EQ(runner->seen.back(), (Vector2{0, -1}));
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{0, -150}));

    Up();
    world.Frame();
    EXPECT_EQ(runner->seen.back(), (Vector2{}));
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{}));
    EXPECT_EQ(background->anchoredPosition(), rest);
}

TEST_F(Stick, AnInjectedOutputMovesTheHandleAsAFingerWould) {
    input.InjectJoystick(0, 1);
    world.Frame();
    EXPECT_EQ(stick->value(), (Vector2{0, 1}));
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{0, 150}));
    input.InjectJoystick(0, 0);
    world.Frame();
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{}));
}

TEST_F(Stick, HidingTheStickMidDragLetsGo) {
    Down({300, 400});
    Move({400, 400});
    world.Frame();
    EXPECT_GT(stick->value().x, 0);
    stick->gameObject().SetActive(false);
    // Read without another frame, so hiding the stick itself must clear the axis.
    EXPECT_EQ(input.GetAxis("movement"), (Vector2{}));
}

TEST_F(Stick, AnOnScreenJumpButtonIsSeenInTheSameFramesUpdate) {
    auto* runner = world.CreateObject("runner")->AddComponent<Runner>();
    CreateImage(root, "JumpButton", {200, 200}, {300, -700})->gameObject().AddComponent<OnScreenButton>();
    world.Frame();
    Down(Mid(300, -700), 1);
    world.Frame();
    Up(1);
    world.Frame();
    ASSERT_GE(runner->jumps.size(), 2u);
    // The last two samples are the press frame and the release frame; the down signal shows in the
    // first of them alone.
    EXPECT_TRUE(runner->jumps[runner->jumps.size() - 2]);
    EXPECT_FALSE(runner->jumps.back());
    EXPECT_FALSE(input.GetButton("Jump"));
}

} // namespace tenfold_test
