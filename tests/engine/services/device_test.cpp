/*
 * Checks the simulated device through the world that owns it: local clock, pause messages,
 * reachability, opened links, the Android bridge and the screen. A test sets up the configuration,
 * acts on the device or the world, then reads the result from the device, a component, the log or
 * the shared Screen system. Android objects are reached as game code would do it, by finding a
 * class, taking a static object from it and calling methods on that object.
 */
#include <gtest/gtest.h>

#include "engine/scene/screen.h"
#include "services_fixture.h"

using namespace engine;
using namespace engine::services;

namespace {
// Records the pause messages in order, so that a duplicate or a missing one shows up in the list.
class PauseProbe : public Component {
public:
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};
} // namespace

TEST(Device, LocalTimeStartsAtTheConfiguredValueAndAdvancesWithUnscaledTime) {
    ServicesConfig config;
    config.localTime = text::DateTime{2026, 12, 31, 23, 59};
    ServicesFixture f(config);
    f.world.clock.timeScale = 0;
    // 59.9 s stays within 23:59. The next 0.2 s makes 60.1, which carries over minute, hour, day,
    // month and year at once. The time scale is 0, so the clock must run on unscaled time.
    f.world.Step(59.9);
    EXPECT_EQ(f.services.device().LocalNow().Format(), "2026-12-31 23:59");
    f.world.Step(0.2);
    EXPECT_EQ(f.services.device().LocalNow().Format(), "2027-01-01 00:00");
}

TEST(Device, PauseAndResumeReachComponentsOnce) {
    ServicesFixture f;
    auto* probe = f.world.CreateObject("probe")->AddComponent<PauseProbe>();
    Device& device = f.services.device();
    device.Pause();
    // A second Pause while already paused must send nothing; otherwise the list would read true,
    // true, false.
    device.Pause();
    device.Resume();
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(f.world.applicationPaused());
}

TEST(Device, ReachabilityPackageAndLinksFollowTheConfiguration) {
    ServicesConfig config;
    config.network = false;
    config.packageId = "com.example.other";
    ServicesFixture f(config);
    Device& device = f.services.device();
    EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(device.packageId(), "com.example.other");
    device.OpenURL("market://details?id=com.example.other");
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"market://details?id=com.example.other"});
    EXPECT_TRUE(Log::RecentContains("device: open url market://details?id=com.example.other"));
}

TEST(Device, TheAndroidSideExistsOnlyOnAndroid) {
    const std::string prefsClass = "com.tenfold.test.Prefs";
    ServicesFixture desktop;
    // On the default desktop platform installing the class has no effect, so the lookup below
    // finds nothing.
    desktop.services.device().android().InstallPreferencesClass(prefsClass);
    EXPECT_FALSE(desktop.services.device().android().FindClass(prefsClass));

    ServicesConfig config;
    config.platform = PlatformKind::Android;
    config.nativePrefs = {{"text", std::string("1~2878")}, {"number", 4}};
    ServicesFixture f(config);
    AndroidBridge& android = f.services.device().android();
    android.InstallPreferencesClass(prefsClass);
    auto cls = android.FindClass(prefsClass);
    // The optional is dereferenced below, so a missing class has to end the test here.
    ASSERT_TRUE(cls);
    auto instance = android.GetStaticObject(*cls, "instance");
    auto player = android.FindClass(AndroidBridge::PLAYER_CLASS);
    ASSERT_TRUE(player);
    auto activity = android.GetStaticObject(*player, "currentActivity");
    ASSERT_TRUE(instance && activity);

    auto text = android.CallStringMethod(*instance, "GetString", activity.Get(), "text", "");
    EXPECT_EQ(std::get<std::string>(text.value), "1~2878");
    auto absent = android.CallStringMethod(*instance, "GetString", activity.Get(), "absent", "fallback");
    EXPECT_EQ(std::get<std::string>(absent.value), "fallback");
    // The stored value is an int, and reading it as a string throws instead of converting it or
    // returning the default.
    EXPECT_TRUE(android.CallStringMethod(*instance, "GetString", activity.Get(), "number", "").threw());
    EXPECT_EQ(std::get<int>(android.CallIntMethod(*instance, "GetInt", activity.Get(), "number", 0).value),
              4);
    // The activity is a required argument: a null one throws even though the key exists.
    EXPECT_TRUE(android.CallStringMethod(*instance, "GetString", nullptr, "text", "").threw());

    android.SetPresent(false);
    // The handle was valid above; removing the Android side turns it empty without anyone
    // resetting it.
    EXPECT_FALSE(instance) << "handles read as none once the side is gone";
}

TEST(Device, TheScreenIsTheWorldsOneScreen) {
    ServicesFixture f;
    Device& device = f.services.device();
    Screen& screen = f.world.System<Screen>();
    EXPECT_EQ(device.screenWidth(), 1080);
    EXPECT_EQ(device.screenHeight(), 1920);
    screen.SetSize(1080, 2340); // the window or the runner sets it
    EXPECT_EQ(device.screenHeight(), 2340);
    // The change goes the other way here: what is set on the device must show in the world's
    // Screen, because both use one state.
    device.SetScreen(1440, 1920, 3.5f);
    EXPECT_EQ(screen.size(), (Vector2{1440, 1920}));
    EXPECT_EQ(screen.density(), 3.5f);
}
