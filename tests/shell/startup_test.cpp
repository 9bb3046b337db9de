/*
 * Runs the way from program start to the first level on a simulated clock: the opening scene
 * waits, the loading scene fills its bar while the level loads behind it, an app-open ad may come
 * between, and then the level becomes active. The tests measure unscaled time between scene
 * changes and read saved counters, analytics counts and the recent log to see which path was
 * taken. The spinning icon and the game chooser are checked on their own, in bare worlds.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "shell/choose_game_scene.h"
#include "shell/init_scene.h"
#include "shell/levelloader.h"
#include "shell/loading_icon.h"
#include "startup_fixture.h"

using namespace tenfold;
using namespace engine::services;
namespace ui = engine::ui;

namespace {

// Level scenes 1..10 that hold nothing, and a "Loading" scene with a loader and its texts.
struct LoaderWorld : StartupWorld {
    // Both pointers are set when the "Loading" scene is built, so they are usable only after the
    // constructor has loaded it.
    ui::Text* text = nullptr;
    ui::Image* bar = nullptr;

    // The order matters: saved values first, then the scenes, then the ads, and the loading scene
    // last, so that the loader finds everything in place when it starts. `stored` may be empty,
    // which leaves the store as it was opened.
    explicit LoaderWorld(ServicesConfig config = {}, bool withAds = false,
                         const std::function<void(engine::SettingsStore&)>& stored = {})
        : StartupWorld(config) {
        if (stored) stored(store);
        // The loader opens levels by build index, so each of 1 to 10 must exist even though
        // nothing is in them.
        for (int i = 1; i <= 10; ++i) world.scenes.Register("Level " + std::to_string(i), i, {});
        world.scenes.Register("Loading", 11, [this](engine::Scene& scene) {
            auto* canvas = ui::CreateCanvas(scene.world());
            auto* loader = scene.CreateObject("levelloader")->AddComponent<levelloader>();
            text = ui::CreateText(&canvas->gameObject(), "loadingText", "LOADING");
            bar = ui::CreateImage(&canvas->gameObject(), "imgLoading");
            loader->loadingText = text;
            loader->imgLoading = bar;
        });
        if (withAds) {
            world.CreateObject("ManagerAds")->AddComponent<ManagerAds>();
            world.Step(1); // ads loaded
        }
        // The load takes effect during the following frame; without it the text and bar would
        // still be null.
        world.scenes.LoadScene("Loading");
        world.Frame();
    }
};

} // namespace

// Counts 1 to 3 cycle. A count outside that range shows one dot and is followed by 1, so a bad
// value mends itself after one step.
TEST(LoadingDots, TheTextAlwaysShowsOneToThreeDots) {
    const struct {
        int count;
        const char* text;
        int next;
    } cases[] = {{1, "LOADING.", 2}, {2, "LOADING..", 3}, {3, "LOADING...", 1},
                 {0, "LOADING.", 1}, {4, "LOADING.", 1},  {-7, "LOADING.", 1}};
    for (auto& c : cases) {
        EXPECT_EQ(LoadingDotsText("LOADING", c.count), c.text) << c.count;
        EXPECT_EQ(NextDotCount(c.count), c.next) << c.count;
    }
}

TEST(LevelLoader, TheDotsCycleEveryThirtyFiveHundredthsOfASecond) {
    LoaderWorld w;
    std::vector<std::string> seen;
    for (int frame = 0; frame < 120; ++frame) {
        w.world.Frame();
        // Only changes are recorded, so the list holds the sequence of texts and not one entry per
        // frame.
        if (seen.empty() || seen.back() != w.text->text()) seen.push_back(w.text->text());
    }
    ASSERT_GE(seen.size(), 6u);
    const std::vector<std::string> cycle = {"LOADING.", "LOADING..", "LOADING..."};
    // The first entry is whatever text stood before the cycle was seen to move, so the comparison
    // starts at index 1, which must be one dot.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[(i - 1) % 3]);
}

TEST(LevelLoader, ASceneLoadedInASecondIsHeldUntilTheBarHasFilledForEightSeconds) {
    LoaderWorld w;
    const double start = w.world.clock.unscaledTime();
    w.world.Step(1);
    ASSERT_TRUE(w.world.FindObjectOfType<levelloader>()->asyncOperation);
    // Progress rests at 0.9 while the scene is loaded but not yet allowed to become active.
    EXPECT_FLOAT_EQ(w.world.FindObjectOfType<levelloader>()->asyncOperation->progress(), 0.9f)
        << "loaded, waiting";
    // Together with the first second this makes 7.8 of the 8 seconds, so the bar should stand at
    // 0.975.
    w.world.Step(6.8);
    EXPECT_EQ(w.activeName(), "Loading");
    EXPECT_NEAR(w.bar->fillAmount(), 7.8 / 8, 0.01);
    const double opened = w.StepUntilActive(1, 2);
    EXPECT_NEAR(opened - start, 8.0, 0.05);
    EXPECT_EQ(w.analytics().Count("INTERNET_CHECK_TRUE_START"), 1);
}

// A saved level outside 1 to 10 becomes 1. The shown day is only raised to at least 1 and has no
// upper limit here, since days keep counting after the levels start over: 12 stays 12.
TEST(LevelLoader, TheCountersAreMadeValidBeforeTheLevelIsChosen) {
    const struct {
        std::optional<int> level, show;
        int opens, levelAfter, showAfter;
    } cases[] = {
        {std::nullopt, std::nullopt, 1, 1, 1}, // a fresh install
        {7, 12, 7, 7, 12},
        {10, 1, 10, 10, 1},
        {11, 3, 1, 1, 3},
        {-4, -2, 1, 1, 1},
        {5, 0, 5, 5, 1},
    };
    for (auto& c : cases) {
        LoaderWorld w({}, false, [&](engine::SettingsStore& store) {
            // An absent optional leaves the key unwritten, which differs from storing 0.
            if (c.level) store.SetInt("Save_Level", *c.level);
            if (c.show) store.SetInt("Save_Level_Show", *c.show);
        });
        w.world.Step(0.1); // the loader starts on the first frame after the load
        EXPECT_EQ(Prefs::SAVELEVEL(), c.levelAfter);
        EXPECT_EQ(Prefs::SAVELEVELSHOW(), c.showAfter);
        // The corrected counter must also be the one that picks the scene; -1 would mean that it
        // did not open within ten seconds.
        EXPECT_NE(w.StepUntilActive(c.opens, 10), -1) << "opens build index " << c.opens;
    }
}

// The ad starts once the bar is full, so its two seconds add to the eight instead of running
// beside them.
TEST(LevelLoader, AReadyAppOpenAdIsShownAndTheLevelWaitsForItOnce) {
    LoaderWorld w({}, true);
    const double start = w.world.clock.unscaledTime();
    const double opened = w.StepUntilActive(1, 15);
    EXPECT_NEAR(opened - start, 8.0 + 2.0, 0.1) << "the bar, then the two seconds of the ad";
    EXPECT_TRUE(engine::Log::RecentContains("ads: show appOpen"));
    EXPECT_TRUE(engine::Log::RecentContains("HIDE MREC ADS"));
    EXPECT_EQ(w.analytics().Count("INTERNET_CHECK_TRUE_START"), 1);
}

// A failed display must release the level just as a closed ad does, but without the two seconds,
// so the level opens at about 8 seconds.
TEST(LevelLoader, AnAppOpenAdThatFailsToDisplayStillLetsTheLevelIn) {
    ServicesConfig config;
    config.ads.appOpen = AppOpenEnd::DisplayFailed;
    LoaderWorld w(config, true);
    const double start = w.world.clock.unscaledTime();
    const double opened = w.StepUntilActive(1, 15);
    EXPECT_NEAR(opened - start, 8.0, 0.1);
    EXPECT_TRUE(engine::Log::RecentContains("ads: display failed appOpen"));
    // A long extra wait gives a second callback time to arrive; it would show up as a second start
    // event.
    w.world.Step(30);
    EXPECT_EQ(w.analytics().Count("INTERNET_CHECK_TRUE_START"), 1) << "the callback ran once";
}

TEST(LevelLoader, WithoutReachabilityTheFalseEventIsLogged) {
    ServicesConfig config;
    config.network = false;
    LoaderWorld w(config);
    w.StepUntilActive(1, 10);
    EXPECT_EQ(w.analytics().Count("INTERNET_CHECK_FALSE_START"), 1);
    EXPECT_EQ(w.analytics().Count("INTERNET_CHECK_TRUE_START"), 0);
}

TEST(InitScene, OpensLoadingAfterItsWait) {
    StartupWorld w;
    w.world.scenes.Register(
        "Start", 0, [](engine::Scene& scene) { scene.CreateObject("InitScene")->AddComponent<InitScene>(); });
    w.world.scenes.Register("Loading", 11, {});
    w.world.scenes.LoadScene(0);
    w.world.Frame();
    // Timing starts after the frame that makes "Start" active, so the four seconds are those of
    // the scene's own wait.
    const double start = w.world.clock.unscaledTime();
    w.world.Step(3.9);
    EXPECT_EQ(w.activeName(), "Start");
    EXPECT_NEAR(w.StepUntilActive(11, 1) - start, 4.0, 0.05);
}

// Two turns a second are 720 degrees, so 0.125 seconds give 90. Clockwise is negative, and the
// transform reports the same angle as 360 - 90 = 270.
TEST(LoadingIcon, TurnsClockwiseAtItsSpeedAndAnimatesItsText) {
    StartupWorld w;
    auto* canvas = ui::CreateCanvas(w.world);
    auto* image = ui::CreateImage(&canvas->gameObject(), "LoadingIcon");
    auto* icon = image->gameObject().AddComponent<LoadingIcon>();
    icon->loadingText = ui::CreateText(&image->gameObject(), "loadingText", "Loading");
    w.world.Step(0.125); // a quarter turn at two turns a second
    EXPECT_NEAR(icon->currentRotation, -90, 1);
    EXPECT_NEAR(image->gameObject().transform().localEulerAngles().z, 270, 1);
    // This brings the total to 0.425 seconds, by which time the first dot has been added.
    w.world.Step(0.3);
    EXPECT_EQ(icon->loadingText->text(), "Loading.");
}

TEST(ChooseGameScene, EachButtonOpensItsSceneAndAMissingSceneIsIgnored) {
    StartupWorld w;
    w.world.scenes.Register("Bomb Game", -1, {});
    // The scene builder fills these through its reference captures, so they stay null until the
    // load has run.
    ChooseGameScene* chooser = nullptr;
    ui::Button* bomb = nullptr;
    w.world.scenes.Register("ChooseGameScene", -1, [&](engine::Scene& scene) {
        auto* canvas = ui::CreateCanvas(scene.world());
        chooser = scene.CreateObject("ChooseGameScene")->AddComponent<ChooseGameScene>();
        bomb = ui::CreateButton(&canvas->gameObject(), "bombGame");
        chooser->bombGame = bomb;
    });
    w.world.scenes.LoadScene("ChooseGameScene");
    w.world.Frame();
    chooser->OnSurvivalClick();
    w.world.Frame();
    EXPECT_EQ(w.activeName(), "ChooseGameScene");
    // "Survival Game" was deliberately not registered: the request leaves a log entry and the
    // current scene stays active.
    EXPECT_TRUE(engine::Log::RecentContains("\"Survival Game\" is not in the build"));
    // The builder only assigns the button to the field, so this click works only if the chooser
    // attached its own handler.
    bomb->onClick.Invoke();
    w.world.Frame();
    EXPECT_EQ(w.activeName(), "Bomb Game");
}
