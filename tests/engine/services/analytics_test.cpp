/*
 * Checks how analytics events are turned into JSON lines, how those reach a file, and what is kept
 * when a write fails. The layout test calls the formatter directly, while the others go through
 * the service held by the fixture. The file tests open a file, log to it and close it before they
 * look at the results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "services_fixture.h"

using namespace engine;
using namespace engine::services;

TEST(Analytics, LinesHaveTheDocumentedLayout) {
    // The time is rounded to three decimals, and the params key is left out when there are none.
    EXPECT_EQ(Analytics::JsonLine({12.3456, "INTERNET_CHECK_TRUE_START", {}}),
              R"({"t": 12.346, "event": "INTERNET_CHECK_TRUE_START"})");
    // Parameters become an array of pairs, which keeps their order, and quotes inside a string are
    // escaped.
    EXPECT_EQ(
        Analytics::JsonLine(
            {0, "ad_impression", {{"ad_platform", std::string("Sim \"M\"")}, {"value", 0.0015}}}),
        R"({"t": 0.000, "event": "ad_impression", "params": [["ad_platform", "Sim \"M\""], ["value", 0.0015]]})");
    // A whole number keeps its decimal, so zero is written as 0.0.
    EXPECT_EQ(Analytics::JsonLine({1, "e", {{"value", 0.0}}}),
              R"({"t": 1.000, "event": "e", "params": [["value", 0.0]]})");
}

TEST(Analytics, EventsGoToTheFileInOrderStampedWithUnscaledTime) {
    ServicesFixture f;
    Analytics& analytics = f.services.analytics();
    auto path = std::filesystem::temp_directory_path() / "tenfold_analytics_test.jsonl";
    ASSERT_TRUE(analytics.OpenFile(path));
    f.world.clock.timeScale = 0;
    f.world.Step(1.5);
    analytics.LogEvent("FIRST");
    analytics.SetCollectionEnabled(false);
    // An event logged while collection is off is neither written nor counted, and it is not held
    // back for later.
    analytics.LogEvent("DROPPED");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("SECOND", {{"n", 2.0}});
    analytics.CloseFile();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\"t\": 1.500, \"event\": \"FIRST\"}\n"
                          "{\"t\": 1.500, \"event\": \"SECOND\", \"params\": [[\"n\", 2.0]]}\n");
    EXPECT_EQ(analytics.Count("DROPPED"), 0);
    std::filesystem::remove(path);
}

TEST(Analytics, TheDependencyCheckReportsTheConfiguredStatusThroughTheQueue) {
    ServicesConfig config;
    config.analyticsDependencyStatus = 3;
    ServicesFixture f(config);
    std::optional<int> status;
    f.services.analytics().CheckAndFixDependencies([&](int s) { status = s; });
    // The callback does not run inside the call; the next frame delivers it.
    EXPECT_FALSE(status);
    f.world.Frame();
    EXPECT_EQ(status, 3);
}

TEST(Analytics, AWriteThatFailsIsCountedAndLoggedOnce) {
    ServicesFixture f;
    Analytics& analytics = f.services.analytics();
    // Opening succeeds here and only the writes fail, so the failures come from logging.
    ASSERT_TRUE(analytics.OpenFile("/dev/full")); // always full, to anyone
    analytics.LogEvent("FIRST");
    analytics.LogEvent("SECOND");
    analytics.CloseFile();
    EXPECT_EQ(analytics.failedWrites(), 2);
    int lines = 0;
    for (const std::string& line : Log::Recent())
        lines += line.find("E analytics: cannot write") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(analytics.Count("FIRST"), 1) << "the run still knows what happened";
}
