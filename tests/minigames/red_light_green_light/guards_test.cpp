#include <gtest/gtest.h>

#include "tests/minigames/red_light_green_light/red_light_fixture.h"

namespace tenfold {
namespace {

using redlight_test::FRAME;
using redlight_test::RedLightWorld;

// The bots still in the race, in list order.
std::vector<enemies*> Racing(RedLightWorld& w) {
    std::vector<enemies*> bots;
    for (auto& weak : w.manager().enemiesList)
        if (auto* bot = dynamic_cast<enemies*>(weak.Get())) bots.push_back(bot);
    return bots;
}

// At the first red light every bot but the first `moving` stops at once; those run on
// into the doll's look and are caught.
std::vector<enemies*> CatchBots(RedLightWorld& w, int moving) {
    w.PlayToGreen();
    EXPECT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther RedLight") == 1; }, 10));
    std::vector<enemies*> bots = Racing(w);
    for (std::size_t i = 0; i < bots.size(); ++i)
        if (i < static_cast<std::size_t>(moving))
            bots[i]->StopAllSequences(); // its stop for red light never comes
        else
            bots[i]->StopRun(0, 0);
    EXPECT_TRUE(w.StepUntil([&] { return w.doll().DetectionLive(); }, 2));
    bots.resize(static_cast<std::size_t>(moving));
    w.world.Step(0.1);
    return bots;
}

TEST(Guards, ShootTheCaughtBotsAFifteenthApartButNoMoreThanThereAreGuards) {
    const struct { int caught, shot; } cases[] = {{2, 2}, {4, 3}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.caught);
        RedLightWorld w;
        const std::vector<enemies*> bots = CatchBots(w, c.caught);
        EXPECT_EQ(w.manager().DummyList.size(), static_cast<std::size_t>(c.caught));
        std::vector<double> deaths(bots.size(), -1);
        w.StepUntil(
            [&] {
                for (std::size_t i = 0; i < bots.size(); ++i)
                    if (deaths[i] < 0 && bots[i]->dead()) deaths[i] = w.now();
                return false;
            },
            1.5);
        std::vector<double> shot;
        for (double t : deaths)
            if (t >= 0) shot.push_back(t);
        std::sort(shot.begin(), shot.end());
        ASSERT_EQ(shot.size(), static_cast<std::size_t>(c.shot));
        for (std::size_t i = 1; i < shot.size(); ++i) EXPECT_NEAR(shot[i] - shot[i - 1], 0.15, FRAME + 1e-3);
        EXPECT_EQ(w.sounds->Count("PlayOther GunShoot"), c.shot);
        // A guard too few: the one left stands where it stopped, marked.
        for (enemies* bot : bots) EXPECT_TRUE(bot->dead() || bot->alert->activeSelf());
        for (enemies* bot : bots)
            EXPECT_TRUE(std::find(w.manager().enemiesList.begin(), w.manager().enemiesList.end(), bot) ==
                        w.manager().enemiesList.end());
    }
}

TEST(Guards, APlayerCaughtAfterTheShootingLookedIsShotInTheNextRedLight) {
    RedLightWorld w;
    w.PlayToGreen();
    ASSERT_TRUE(w.StepToDetection(1));
    w.world.Step(0.6); // the guards have looked and found no one
    w.Joystick(0, 1);
    w.world.Step(0.1);
    w.Joystick(0, 0);
    EXPECT_TRUE(w.runner().diePlayer);
    EXPECT_TRUE(w.runner().alert->activeSelf());
    EXPECT_FALSE(w.runner().indicator->activeSelf());
    w.world.Step(0.5);
    EXPECT_FALSE(w.manager().gameOver);

    ASSERT_TRUE(w.StepToDetection(2));
    w.world.Step(0.5 + FRAME);
    EXPECT_TRUE(w.manager().gameOver);
    EXPECT_EQ(w.runner().speed, 0);
    EXPECT_FALSE(w.runner().alert->activeSelf());
    EXPECT_EQ(w.sounds->Count("PlayOther HitBuyBullets"), 1);
    w.world.Step(1.9);
    EXPECT_FALSE(w.Visible("LoseUI"));
    w.world.Step(0.2);
    EXPECT_TRUE(w.Visible("LoseUI"));
}

TEST(Guards, ARunnerStandingStillInRedLightIsNotCaught) {
    RedLightWorld w;
    w.PlayToGreen();
    w.Joystick(0, 1); // runs in the green light
    w.world.Step(1.5);
    w.Joystick(0, 0); // and stops before the doll turns
    EXPECT_GT(w.runner().transform().position().z, 8.0f);
    ASSERT_TRUE(w.StepToDetection(1));
    w.world.Step(1.0);
    EXPECT_FALSE(w.runner().diePlayer);
    EXPECT_FALSE(w.manager().gameOver);
}

} // namespace
} // namespace tenfold
