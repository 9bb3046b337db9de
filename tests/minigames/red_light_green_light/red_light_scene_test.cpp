/*
 * Plays the whole red-light scene through its screens, from the wiring of its parts to a won or
 * lost level. RedLightWorld builds the scene and looks its parts up. The first tests step time by
 * hand and read the camera, the lamps and the layout, while the last ones hand the stick to the
 * ShellAutopilot and wait for a scene or a screen to change. What those runs leave behind is read
 * from Prefs, where the scene's counter and the level's counter move separately.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "minigames/red_light_green_light/red_light_autopilot.h"
#include "shell/autopilot/shell_autopilot.h"
#include "shell/game_play_ui.h"
#include "tests/minigames/red_light_green_light/red_light_fixture.h"

namespace tenfold {
namespace {

using redlight_test::RedLightWorld;

// Most of these checks hold before any time passes. Only the end steps the world, since the
// opening needs about two seconds to show the bots and bring its camera to rest.
TEST(RedLightScene, BuildIndexOneHoldsTheRaceWiredToItsLevelManager) {
    RedLightWorld w;
    EXPECT_EQ(w.world.scenes.activeScene()->name(), "Level Green");
    Gamemanager& manager = w.manager();
    EXPECT_EQ(manager.player.Get(), &w.runner());
    EXPECT_EQ(manager.map.Get(), w.scene.map);
    ASSERT_EQ(manager.enemiesList.size(), static_cast<std::size_t>(RED_LIGHT_BOTS));
    for (auto& bot : manager.enemiesList)
        EXPECT_FALSE(bot->gameObject().activeSelf()); // until the opening shows them
    ASSERT_TRUE(manager.skinnedMesh);
    EXPECT_EQ(manager.skinnedMesh->sharedMaterial(),
              manager.dataSkins[0].material); // dressed in the worn skin

    EXPECT_TRUE(w.scene.finish->CompareTag("Finish"));
    EXPECT_TRUE(w.scene.finish->GetComponent<engine::physics::BoxCollider>()->isTrigger);
    Detector& doll = w.doll();
    EXPECT_EQ(doll.guards.size(), static_cast<std::size_t>(RED_LIGHT_GUARDS));
    for (auto& guard : doll.guards) EXPECT_TRUE(guard->bulletParticle);
    EXPECT_EQ(doll.meshLamp.size(), static_cast<std::size_t>(RED_LIGHT_LAMPS));
    EXPECT_EQ(doll.cam.Get(), w.scene.camera);
    EXPECT_FALSE(doll.boxCheckCollider->activeSelf());
    EXPECT_EQ(doll.dollHead->transform().localEulerAngles(), (engine::Vector3{0, 0, 0})); // watching

    engine::anim::Animator& camera = *w.scene.camera->GetComponent<engine::anim::Animator>();
    w.world.Step(1.0);
    EXPECT_TRUE(camera.IsInState("GreenReady")); // the opening shot, while the bots appear
    // That makes 2.2 seconds since the start. By then the opening is over: the bots are shown,
    // setupMap1 is set and the camera has gone from GreenReady to Idle.
    w.world.Step(1.2);
    for (auto& bot : manager.enemiesList) EXPECT_TRUE(bot->gameObject().activeSelf());
    EXPECT_TRUE(manager.setupMap1);
    EXPECT_TRUE(camera.IsInState("Idle"));
}

TEST(RedLightScene, TheInGameScreenShowsWhichLightIsOnAndDrainsItsGauge) {
    RedLightWorld w;
    w.PlayToGreen();
    EXPECT_EQ(UIManager::ins->shown(), MenuUI::Green);
    EXPECT_TRUE(w.Visible("GamePlayUI/joystickCanvas"));
    EXPECT_EQ(engine::ui::TextOf(w.world, "GamePlayUI/greenLight/Label").value_or(""), "GREEN LIGHT");
    // PlayToGreen stops at the light's sound, so time counts from there. Half the gauge left after
    // 2.4 seconds means a green light of about 4.8 seconds, and the tolerance of 0.02 allows about
    // a tenth of a second either way.
    w.world.Step(2.4);
    EXPECT_TRUE(w.Visible("GamePlayUI/greenLight"));
    EXPECT_FALSE(w.Visible("GamePlayUI/redLight"));
    GamePlayUI& play = *UIManager::ins->gamePlay;
    EXPECT_NEAR(play.greenLightImageFill->fillAmount(), 0.5f, 0.02f);
    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther RedLight") == 1; }, 5));
    // Half gone after one second makes the red gauge last about two, well short of the green one.
    w.world.Step(1.0);
    EXPECT_TRUE(w.Visible("GamePlayUI/redLight"));
    EXPECT_FALSE(w.Visible("GamePlayUI/greenLight"));
    EXPECT_NEAR(play.redLightImageFill->fillAmount(), 0.5f, 0.02f);
}

// In either light the in-game screen's pieces lie apart, the level's countdown among them
// in the top row, where no lamp or figure of the field can pass under it.
TEST(RedLightScene, TheInGameScreensPiecesLieApartWithTheCountdownInTheTopRow) {
    RedLightWorld w;
    w.PlayToGreen();
    // A lamp and its icon are listed apart, so the icon must lie beside its lamp's rectangle and
    // not on it, though it is the lamp's child.
    const char* pieces[] = {
        "GamePlayUI/ShowSettings",  "GamePlayUI/timerPlate",      "GamePlayUI/CoinIcon",
        "GamePlayUI/greenLight",    "GamePlayUI/greenLight/Icon", "GamePlayUI/redLight",
        "GamePlayUI/redLight/Icon", "BoosterUI/main/SLOWDOWN",    "BoosterUI/main/EXTRATIME"};
    // Run once in each light. Pieces not found or not visible are left out, since one lamp is
    // hidden while the other is on.
    auto check = [&] {
        std::vector<std::pair<std::string, engine::ui::Rect>> shown;
        for (const char* path : pieces)
            if (engine::GameObject* piece = engine::ui::FindElement(w.world, path);
                piece && engine::ui::IsVisible(*piece))
                shown.emplace_back(path, piece->GetComponent<engine::ui::RectTransform>()->CanvasBounds());
        // Without this the loops below would pass on an empty screen. With one lamp and its icon
        // hidden, at most seven of the nine pieces can show.
        EXPECT_GE(shown.size(), 6u);
        // Starting j after i compares each pair once and no piece with itself: seven pieces make
        // 21 pairs.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second))
                    << shown[i].first << " and " << shown[j].first;
    };
    check();
    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther RedLight") == 1; }, 5));
    // Half a second lets the red lamp take the green one's place before the pieces are compared
    // again.
    w.world.Step(0.5);
    check();
    const auto plate = engine::ui::FindElement(w.world, "GamePlayUI/timerPlate")
                           ->GetComponent<engine::ui::RectTransform>()
                           ->CanvasBounds();
    const auto strip = engine::ui::FindElement(w.world, "GamePlayUI/TopStrip")
                           ->GetComponent<engine::ui::RectTransform>()
                           ->CanvasBounds();
    // Both the plate's edges in y have to fall within the strip's, so a plate that only overlaps
    // the strip fails.
    EXPECT_GE(plate.y, strip.y);
    EXPECT_LE(plate.y + plate.height, strip.y + strip.height);
    EXPECT_EQ(engine::ui::TextOf(w.world, "timerPlate/timerText").value_or(""),
              Detector::TimerText(w.doll().timer));
}

// The parameter is the level counter the world starts with.
struct Autoplay : ::testing::TestWithParam<int> {};

TEST_P(Autoplay, WinsTheLevelThroughTheJoystickAndGoesOnToTheNextScene) {
    RedLightWorld w(GetParam(), 5);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 2; }, 90));
    // The level's own counter goes up by one from where it began, 5 to 6 for example. SAVELEVEL
    // and SAVELEVELSHOW are 2 whatever the parameter, as they follow the scenes and not the level.
    EXPECT_EQ(Prefs::SAVELEVELGREENRED(), GetParam() + 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 2);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 2);
    EXPECT_GE(Prefs::SAVEMONEY(), 100);
}

INSTANTIATE_TEST_SUITE_P(RedLightAutopilot, Autoplay, ::testing::ValuesIn(test::SweepCounters({1, 5, 8})));

TEST(RedLightAutopilot, LosesByRunningIntoRedLightAndRetriesTheSameLevel) {
    RedLightWorld w;
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
    // The wait for LoseUI to show must come before the wait for it to go. Without it the second
    // would be met at once, while the screen has yet to appear.
    ASSERT_TRUE(w.StepUntil([&] { return w.Visible("LoseUI"); }, 40));
    EXPECT_TRUE(w.runner().diePlayer);
    EXPECT_EQ(w.sounds->Count("PlayOther HitBuyBullets"), 1);
    ASSERT_TRUE(w.StepUntil([&] { return !w.Visible("LoseUI"); }, 10));
    w.world.Frame();
    // The race is loaded again and none of the three counters has moved, so a loss costs no
    // progress and brings none.
    EXPECT_EQ(w.world.scenes.activeScene()->buildIndex(), 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 1);
    EXPECT_EQ(Prefs::SAVELEVELGREENRED(), 1);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 1);
}

} // namespace
} // namespace tenfold
