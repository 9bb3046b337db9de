/*
 * Checks the in-game screen from the tap on the home screen to the end of a level: the countdown,
 * the controls of the glass bridge and the on-screen stick. ShellWorld opens a level, PlayGame
 * starts the countdown, and time is then stepped by hand. Results are read from visible elements,
 * from Gamemanager::ins and from the topics heard by TopicListener. The countdown lasts four
 * seconds, so tests that need play to have begun must step past that.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "framework/observer.h"
#include "shell/game_play_ui.h"
#include "shell/gamemanager.h"
#include "shell/persistant_value.h"
#include "shell/ui_manager.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

// Hears the two topics the in-game screen notifies, with the time they came.
class TopicListener final : public engine::Component {
public:
    double readyAt = -1, startAt = -1;
    int ready = 0, start = 0;

protected:
    // Subscribing here means the listener has to exist before PlayGame is called, since ReadyGame
    // is notified within that call.
    void Awake() override {
        Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &TopicListener::OnReady);
        Observer::Instance().AddObserver(ObserverKey::StartGame, this, &TopicListener::OnStart);
    }

private:
    void OnReady() {
        ++ready;
        readyAt = world().clock.unscaledTime();
    }
    void OnStart() {
        ++start;
        startAt = world().clock.unscaledTime();
    }
};

TEST(GamePlayUI, CountsThreeTwoOneReadyASecondApartThenStartsPlay) {
    ShellWorld w;
    w.Open(1);
    auto* listener = w.world.CreateObject("Listener")->AddComponent<TopicListener>();
    // Taken from the same unscaled clock as the listener's stamps, so the two can be subtracted.
    const double tap = w.world.clock.unscaledTime();
    w.shell.homeUI->PlayGame();
    EXPECT_EQ(listener->ready, 1);
    EXPECT_TRUE(w.Visible("panelStartGame"));
    struct Step {
        double at;
        const char* text;
    } steps[] = {{0.5, "Game start in 3 second"},
                 {1.5, "Game start in 2 second"},
                 {2.5, "Game start in 1 second"},
                 {3.5, "READY!"}};
    for (auto step : steps) {
        // Steps to a moment counted from the tap, not by a fixed amount, so frame rounding does
        // not add up. From 0.5 to 1.5 it advances about one second.
        w.world.Step(tap + step.at - w.world.clock.unscaledTime());
        EXPECT_EQ(w.TextOf("txtCountDown"), step.text) << step.at;
        EXPECT_FALSE(Gamemanager::ins->startLevel) << step.at;
    }
    w.world.StepUntil([&] { return listener->start > 0; }, 2);
    // Three numbers and READY! take one second each, which makes 4.0, give or take one frame.
    EXPECT_NEAR(listener->startAt - tap, 4.0, 1.0 / 60);
    EXPECT_TRUE(Gamemanager::ins->startLevel);
    EXPECT_EQ(PersistantValue::Existing()->countGamePlayed, 1);
    EXPECT_FALSE(w.Visible("panelStartGame"));
}

TEST(GamePlayUI, TheCountdownRunsOncePerScene) {
    ShellWorld w;
    w.Open(1);
    auto* listener = w.world.CreateObject("Listener")->AddComponent<TopicListener>();
    w.shell.homeUI->PlayGame();
    // At 1.5 s the countdown is halfway, so the next call would start a second one if nothing
    // prevented it. That would show as a second StartGame and a higher countGamePlayed.
    w.world.Step(1.5);
    w.shell.gamePlay->ZoGame(); // from the scene data, while the countdown runs
    w.world.Step(5);
    w.shell.gamePlay->ZoGame(); // and again after play began
    w.world.Step(5);
    EXPECT_EQ(listener->start, 1);
    EXPECT_EQ(PersistantValue::Existing()->countGamePlayed, 1);
}

TEST(GamePlayUI, TheGlassBridgeShowsItsControlsAndTheMiddleArrowFromItsFourthLevel) {
    for (int glassLevel : {3, 4}) {
        ShellWorld w;
        // Both values are stored before Open, so the scene finds them when it starts. The pair 3
        // and 4 sits on either side of the limit for the middle arrow.
        Prefs::SetSAVELEVEL(4); // build index 4 is the glass bridge
        Prefs::SetSAVELEVELGLASS(glassLevel);
        w.Open(4);
        w.shell.homeUI->PlayGame();
        w.world.Step(4.1);
        EXPECT_TRUE(w.Visible("CntrlrPanel"));
        EXPECT_TRUE(w.Visible("leftArrow"));
        EXPECT_EQ(w.Visible("midArrow"), glassLevel > 3);
    }
}

} // namespace
} // namespace tenfold

namespace tenfold {
namespace {

TEST(GamePlayUI, TheStickShowsOnlyWhileHeldAndOnlyWhileTheLevelIsInPlay) {
    ShellWorld w;
    w.Open(1);
    w.shell.homeUI->PlayGame();
    UIManager::ins->ShowUI(MenuUI::Green);
    auto& input = w.world.System<engine::input::InputSystem>();
    auto ringShown = [&] { return w.Visible("Joystick/Background"); };
    // The countdown: a press brings nothing.
    input.InjectPointerDown({540, 1500});
    w.world.Frame();
    EXPECT_FALSE(ringShown());
    input.InjectPointerUp();
    // Waits on the flag itself, with 5 seconds as the limit for a four-second countdown. The
    // pointer was released first, so no held press carries over into play.
    ASSERT_TRUE(w.world.StepUntil([] { return Gamemanager::ins->startLevel; }, 5));
    w.world.Frame();
    EXPECT_FALSE(ringShown());
    // In play: a press in the upper half of the screen steers from where it lands.
    input.InjectPointerDown({540, 1500});
    w.world.Frame();
    EXPECT_TRUE(ringShown());
    input.InjectPointerMove({540, 1600});
    w.world.Frame();
    // The pointer went from y 1500 to 1600, and up the screen is positive on the axis.
    EXPECT_GT(input.JoystickAxis("movement").y, 0.5f);
    input.InjectPointerUp({540, 1600});
    w.world.Frame();
    EXPECT_FALSE(ringShown());
    // Decided: the stick is gone.
    Gamemanager::ins->gameOver = true;
    // This frame lets the stick see gameOver before the next press arrives.
    w.world.Frame();
    input.InjectPointerDown({540, 900});
    w.world.Frame();
    EXPECT_FALSE(ringShown());
}

} // namespace
} // namespace tenfold
