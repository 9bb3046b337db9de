/*
 * Checks the doll: the length of its green phases, its turns, its lamps, the countdown and the
 * boosters that alter them. Phase lengths are read from the times at which the green and red light
 * sounds were played, while the turn is timed from the red light sound to the moment detection
 * goes live. Because the doll advances in whole frames, the timing checks allow about a frame of
 * lateness. The last test uses a bare doll with no scene around it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/visual/renderer.h"
#include "tests/minigames/red_light_green_light/red_light_fixture.h"

namespace tenfold {
namespace {

using redlight_test::FRAME;
using redlight_test::RedLightWorld;

// Seconds from each green light to the red light after it, for `cycles` cycles.
std::vector<double> GreenPhases(RedLightWorld& w, int cycles) {
    w.PlayToGreen();
    // Waits for one green more than asked for, so the last phase has its red light recorded too.
    // The two lists are then paired by index, which relies on green coming first and the lights
    // alternating.
    w.StepUntil([&] { return w.sounds->Count("PlayOther GreenLight") > cycles; }, 100);
    const auto greens = w.sounds->TimesOf("PlayOther GreenLight");
    const auto reds = w.sounds->TimesOf("PlayOther RedLight");
    std::vector<double> phases;
    for (int i = 0; i < cycles; ++i) phases.push_back(reds[i] - greens[i]);
    return phases;
}

int LitLamps(Detector& doll) {
    int lit = 0;
    for (auto& lamp : doll.meshLamp) lit += lamp->sharedMaterial() == doll.materLamp[1];
    return lit;
}

// Lamps in each material: off, lit green, red.
std::array<int, 3> LampLooks(Detector& doll) {
    std::array<int, 3> looks{};
    for (auto& lamp : doll.meshLamp)
        for (std::size_t m = 0; m < looks.size(); ++m)
            looks[m] += lamp->sharedMaterial() == doll.materLamp[m];
    return looks;
}

// The phase runs whole frames until its length is reached.
void ExpectPhase(double measured, double length) {
    EXPECT_GE(measured, length - 1e-3);
    // A phase may overrun by up to one frame, and a length of zero or less still allows that one
    // frame.
    EXPECT_LE(measured, std::max(0.0, length) + FRAME + 1e-3);
}

// The lamps never glow red in green: they count the green down in green, all turn red for
// the red light (a booster then leaves them red) and go out for the next green.
TEST(Doll, TheLampsFollowTheLight) {
    RedLightWorld w;
    w.PlayToGreen();
    EXPECT_EQ(LampLooks(w.doll()), (std::array<int, 3>{RED_LIGHT_LAMPS, 0, 0}));
    // After 3 s of a 4.8 s phase, 3 / 4.8 × 5 is a little over 3, so three of the five lamps are
    // lit.
    w.world.Step(3.0);
    EXPECT_EQ(LampLooks(w.doll()), (std::array<int, 3>{RED_LIGHT_LAMPS - 3, 3, 0}));
    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther RedLight") == 1; }, 10));
    EXPECT_EQ(LampLooks(w.doll()), (std::array<int, 3>{0, 0, RED_LIGHT_LAMPS}));
    w.Booster(BoosterName::SLOWDOWN);
    w.world.Step(1.0);
    EXPECT_EQ(LampLooks(w.doll()), (std::array<int, 3>{0, 0, RED_LIGHT_LAMPS}));
    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther GreenLight") == 2; }, 5));
    EXPECT_EQ(LampLooks(w.doll())[2], 0);
}

TEST(Doll, GreenPhasesShrinkByTheLevelCounterUntilEveryCycleIsRed) {
    const struct {
        // The expected lengths start at 5 less 0.2 times the level: 4.8 for level 1, 3 for level
        // 10. Each next one is nine tenths of the last less that same amount, as in 4.8 × 0.9 −
        // 0.2 = 4.12 and 3 × 0.9 − 2 = 0.7. From 1.6138 on, level 1 loses only the flat 0.2. Once
        // the result would fall below zero the phase stays at 0.
        int level;
        std::vector<double> phases;
    } cases[] = {
        {1,
         {4.8, 4.12, 3.508, 2.9572, 2.46148, 2.015332, 1.6138, 1.4138, 1.2138, 1.0138, 0.8138, 0.6138, 0.4138,
          0.2138, 0.0138, 0, 0}},
        {10, {3, 0.7, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        RedLightWorld w(c.level);
        const auto measured = GreenPhases(w, static_cast<int>(c.phases.size()));
        for (std::size_t i = 0; i < c.phases.size(); ++i) {
            SCOPED_TRACE(i + 1);
            ExpectPhase(measured[i], c.phases[i]);
        }
    }
}

TEST(Doll, TheTurnToTheFieldQuickensToAFloorAndOnlyThenTheVolumeGoesLive) {
    RedLightWorld w;
    w.PlayToGreen();
    // Each turn takes nine tenths of the time of the one before, 0.5 × 0.9 = 0.45, until the
    // sixth; the seventh repeats it, which shows the floor.
    const double turns[] = {0.5, 0.45, 0.405, 0.3645, 0.32805, 0.295245, 0.295245};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther RedLight") > i; }, 20));
        // Detection must still be off as the red light comes on; it may only start once the turn
        // is done, or the runner would be seen by a doll still facing away.
        EXPECT_FALSE(w.doll().DetectionLive());
        const double red = w.sounds->TimesOf("PlayOther RedLight")[static_cast<std::size_t>(i)];
        ASSERT_TRUE(w.StepUntil([&] { return w.doll().DetectionLive(); }, 2));
        // The turn starts moving in the frame the red light comes on.
        EXPECT_GE(w.now() - red, turns[i] - FRAME - 1e-3);
        EXPECT_LE(w.now() - red, turns[i] + FRAME + 1e-3);
    }
}

TEST(Doll, SlowingDownMidGreenStretchesThePhaseRelightsTheLampsAndSlowsEveryTurn) {
    RedLightWorld w;
    w.PlayToGreen();
    const double green = w.now();
    w.world.Step(3.0);
    EXPECT_EQ(LitLamps(w.doll()), 3); // 3 s of 4.8 over five lamps
    w.Booster(BoosterName::SLOWDOWN);
    // The booster multiplies the phase by 1.5, from 4.8 to 7.2 s, and keeps the time already run:
    // 3 / 7.2 × 5 is just over 2, so one lit lamp goes out at once.
    EXPECT_EQ(LitLamps(w.doll()), 2); // the same 3 s of a 7.2 s phase
    const engine::Color body = w.doll().meshRenderer->material().color();
    EXPECT_NEAR(body.g, 0.5411765f, 1e-6f);
    EXPECT_EQ(body.b, 1.0f);

    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther RedLight") == 1; }, 10));
    // Measured from the start of the green and not from the booster, since the stretched length
    // covers the whole phase.
    ExpectPhase(w.now() - green, 7.2);
    const double red = w.now();
    ASSERT_TRUE(w.StepUntil([&] { return w.doll().DetectionLive(); }, 2));
    // The first turn to the field is stretched by the same factor, 0.5 × 1.5 = 0.75 s.
    EXPECT_NEAR(w.now() - red, 0.75, 2 * FRAME);

    // The turn away of the next green takes 1.5 s.
    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther GreenLight") == 2; }, 5));
    // How many degrees the head still is from facing away, which is a yaw of 180.
    auto awayBy = [&] { return std::abs(w.doll().dollHead->transform().localEulerAngles().y - 180.0f); };
    w.world.Step(1.4);
    EXPECT_GT(awayBy(), 0.5f);
    w.world.Step(0.1 + 2 * FRAME);
    EXPECT_LT(awayBy(), 0.01f);
}

TEST(Doll, ExtraTimeWithFiveSecondsLeftMakesTheNextTickReadOneMinuteFour) {
    RedLightWorld w;
    w.PlayToGreen();
    EXPECT_EQ(w.doll().timerText->text(), "01:00"); // as the scene set it, until the first tick
    w.world.Step(1.0 + FRAME);
    EXPECT_EQ(w.doll().timerText->text(), "00:59");
    ASSERT_TRUE(w.StepUntil([&] { return w.doll().timerText->text() == "00:05"; }, 60));
    w.Booster(BoosterName::EXTRATIME);
    ASSERT_TRUE(w.StepUntil([&] { return w.doll().timerText->text() != "00:05"; }, 2));
    // The booster adds 60 to the 5 seconds left, and the text changes only on the next tick, which
    // takes one off: 65 − 1 = 64, or 01:04.
    EXPECT_EQ(w.doll().timerText->text(), "01:04");
    EXPECT_FALSE(w.manager().gameOver);
}

TEST(Doll, TheCountdownWarnsOnceAtTenAndLosesTheLevelASecondAfterZero) {
    RedLightWorld w;
    w.PlayToGreen();
    // Stops one tick before the warning, so the next second shows that it sounds at 10 and not
    // earlier.
    ASSERT_TRUE(w.StepUntil([&] { return w.doll().timerText->text() == "00:11"; }, 60));
    EXPECT_EQ(w.sounds->Count("PlayOther AboutToLose"), 0);
    w.world.Step(1.0);
    EXPECT_EQ(w.doll().timerText->text(), "00:10");
    EXPECT_EQ(w.sounds->Count("PlayOther AboutToLose"), 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.doll().timerText->text() == "00:00"; }, 11));
    const double zero = w.now();
    // Still one after ten more ticks, so the warning is not repeated at each second, and it is
    // stopped once when the time runs out.
    EXPECT_EQ(w.sounds->Count("PlayOther AboutToLose"), 1);
    EXPECT_EQ(w.sounds->Count("StopOther AboutToLose"), 1);
    EXPECT_TRUE(w.manager().gameOver);
    // The lose screen is looked for at 0.95 s and 1.05 s after zero, on either side of its
    // one-second delay.
    w.world.Step(0.95);
    EXPECT_FALSE(w.Visible("LoseUI"));
    w.world.Step(0.1);
    EXPECT_TRUE(w.Visible("LoseUI"));
    EXPECT_NEAR(w.now() - zero, 1.05, FRAME);
}

TEST(Doll, TheCountdownReadsMinutesAndSecondsTwoDigitsEach) {
    const struct {
        int seconds;
        // The values sit on both sides of the changes in form: 60 and 59 for the minute, 10 and 9
        // for the leading zero, and 600 for minutes of two digits.
        const char* text;
    } cases[] = {{120, "02:00"}, {75, "01:15"}, {60, "01:00"}, {59, "00:59"}, {42, "00:42"},
                 {10, "00:10"},  {9, "00:09"},  {7, "00:07"},  {0, "00:00"},  {600, "10:00"}};
    for (auto& c : cases) EXPECT_EQ(Detector::TimerText(c.seconds), c.text) << c.seconds;
}

TEST(DollAlone, BoostersNeedTheirOwnPayloadAndADollWithoutLampsSurvivesTheSlowDown) {
    engine::TestWorld world;
    // No frame is run before the first Notify, so the doll must already be subscribed once it is
    // added. It has no lamps assigned, which the slow down has to cope with when it relights them.
    auto* doll = world.CreateObject("Doll")->AddComponent<Detector>();
    Observer::Instance().Notify(ObserverKey::Booster, 5); // a plain number is not a booster
    EXPECT_EQ(doll->timer, 60);
    Observer::Instance().Notify(ObserverKey::Booster, BoosterName::EXTRATIME);
    EXPECT_EQ(doll->timer, 120);
    // The payload has the right type here but names a booster the timer does not answer to, so the
    // 120 must stay.
    Observer::Instance().Notify(ObserverKey::Booster, BoosterName::SHIELD);
    EXPECT_EQ(doll->timer, 120);
    Observer::Instance().Notify(ObserverKey::Booster, BoosterName::SLOWDOWN);
    EXPECT_EQ(doll->freezeCoefficient, 1.5f);
}

} // namespace
} // namespace tenfold
