/*
 * Tests how JSON text becomes a ServicesConfig. The parser returns a result that holds either a
 * config or an error text, and the tests check both sides: values taken from the text, defaults
 * kept for what it leaves out, and errors that name the field by its dotted path. Loading from
 * disk goes through the same kind of result, with its own error when the file cannot be read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/services_config.h"

using namespace engine::services;

// Keeps the documented example and the defaults in the code together: changing a compared default
// without the example, or the other way round, fails here.
TEST(ServicesConfig, TheDocumentedExampleParsesToTheDefaults) {
    auto r = ParseServicesConfig(R"({
      "platform": "desktop", "network": true, "packageId": "com.tenfold.game",
      "localTime": "2026-12-05 10:00",
      "nativePrefs": { "IABTCF_AddtlConsent": "" },
      "consent": { "infoError": null, "formRequired": false, "formError": null,
                   "formSeconds": 2, "canRequestAds": true, "writes": "1~2878.3331" },
      "ads": { "ready": true, "loadSeconds": 0.5, "showSeconds": 2,
               "fill": { "banner": true, "interstitial": true, "rewarded": true, "appOpen": true, "mrec": true },
               "loadFailures": { "interstitial": 0, "rewarded": 0, "mrec": 0 },
               "rewarded": "earned", "appOpen": "shown", "revenue": 0.0015, "network": "SimNetwork" },
      "remoteConfig": { "values": { "Time_Show_Ads": 30 }, "outcome": "success", "fetchSeconds": 0.3 },
      "analytics": { "dependencyStatus": 0 }
    })");
    // The config is dereferenced below, so a parse error must stop the test; its text is printed
    // to show the cause.
    ASSERT_TRUE(r.config) << r.error;
    const ServicesConfig defaults;
    const ServicesConfig& c = *r.config;
    EXPECT_EQ(c.platform, defaults.platform);
    EXPECT_EQ(c.packageId, defaults.packageId);
    // Compared with a literal, not with the defaults, because local time is empty unless the text
    // gives one.
    EXPECT_EQ(c.localTime->Format(), "2026-12-05 10:00");
    EXPECT_EQ(c.consent.writes, defaults.consent.writes);
    EXPECT_EQ(c.consent.formSeconds, defaults.consent.formSeconds);
    EXPECT_EQ(c.ads.loadSeconds, defaults.ads.loadSeconds);
    EXPECT_EQ(c.ads.fill, defaults.ads.fill);
    EXPECT_EQ(c.ads.loadFailures, defaults.ads.loadFailures);
    EXPECT_EQ(c.ads.revenue, defaults.ads.revenue);
    EXPECT_EQ(c.remoteConfig.values, defaults.remoteConfig.values);
    EXPECT_EQ(c.remoteConfig.fetchSeconds, defaults.remoteConfig.fetchSeconds);
}

TEST(ServicesConfig, EveryFieldIsOptionalAndValuesAreTaken) {
    auto r = ParseServicesConfig(R"({"platform": "android", "network": false,
        "consent": {"infoError": "offline", "formRequired": true},
        "ads": {"fill": {"mrec": false}, "loadFailures": {"interstitial": 7}, "rewarded": "display-failed",
                "revenue": -1},
        "remoteConfig": {"values": {"Time_Show_Ads": 45, "name": "x", "on": true, "f": 1.5},
                         "outcome": "throttled"},
        "nativePrefs": {"IABTCF_AddtlConsent": "abc", "n": 3}})");
    ASSERT_TRUE(r.config) << r.error;
    const ServicesConfig& c = *r.config;
    EXPECT_EQ(c.platform, PlatformKind::Android);
    EXPECT_FALSE(c.network);
    EXPECT_EQ(c.consent.infoError, "offline");
    EXPECT_TRUE(c.consent.formRequired);
    // The fill and failure arrays are indexed by AdFormat. The JSON names only mrec, so the banner
    // entry checked next must keep its default of true.
    EXPECT_FALSE(c.ads.fill[static_cast<int>(AdFormat::Mrec)]);
    EXPECT_TRUE(c.ads.fill[static_cast<int>(AdFormat::Banner)]);
    EXPECT_EQ(c.ads.loadFailures[static_cast<int>(AdFormat::Interstitial)], 7);
    EXPECT_EQ(c.ads.rewarded, RewardedEnd::DisplayFailed);
    // A negative revenue is accepted as it stands, unlike a negative number of seconds or of load
    // failures, which the error cases below refuse.
    EXPECT_EQ(c.ads.revenue, -1);
    // A whole JSON number is held as a 64-bit integer. Asking the variant for another type would
    // throw.
    EXPECT_EQ(std::get<std::int64_t>(c.remoteConfig.values.at("Time_Show_Ads")), 45);
    EXPECT_EQ(c.remoteConfig.values.size(), 4u);
    EXPECT_EQ(c.remoteConfig.outcome, FetchOutcome::Throttled);
    // Native preferences keep whole numbers as int, not as the 64-bit type used for remote values.
    EXPECT_EQ(std::get<int>(c.nativePrefs.at("n")), 3);
    EXPECT_FALSE(c.localTime);
    // An empty object is a complete configuration.
    EXPECT_TRUE(ParseServicesConfig("{}").config);
}

TEST(ServicesConfig, AnErrorNamesTheFieldAtFault) {
    // The quotes belong to the expected text. They pin the whole path, so an error for
    // "consent.formSeconds" would not pass for one about "consent". Unknown keys are errors too,
    // which is how a misspelling such as "platfrom" is caught.
    const struct {
        const char* json;
        const char* named;
    } cases[] = {
        {R"({"platfrom": "android"})", "\"platfrom\""},
        {R"({"platform": "windows"})", "\"platform\""},
        {R"({"network": "yes"})", "\"network\""},
        {R"({"localTime": "tomorrow"})", "\"localTime\""},
        {R"({"nativePrefs": {"k": [1]}})", "\"nativePrefs.k\""},
        {R"({"consent": {"infoError": 3}})", "\"consent.infoError\""},
        {R"({"consent": {"formSeconds": -1}})", "\"consent.formSeconds\""},
        {R"({"consent": []})", "\"consent\""},
        {R"({"ads": {"loadSeconds": "soon"}})", "\"ads.loadSeconds\""},
        {R"({"ads": {"fill": {"bannr": true}}})", "\"ads.fill.bannr\""},
        {R"({"ads": {"loadFailures": {"rewarded": 1.5}}})", "\"ads.loadFailures.rewarded\""},
        {R"({"ads": {"loadFailures": {"mrec": -2}}})", "\"ads.loadFailures.mrec\""},
        {R"({"ads": {"appOpen": "closed"}})", "\"ads.appOpen\""},
        {R"({"ads": {"network": 5}})", "\"ads.network\""},
        {R"({"remoteConfig": {"values": {"Time_Show_Ads": null}}})", "\"remoteConfig.values.Time_Show_Ads\""},
        {R"({"remoteConfig": {"outcome": "maybe"}})", "\"remoteConfig.outcome\""},
        {R"({"analytics": {"dependencyStatus": "ok"}})", "\"analytics.dependencyStatus\""},
        {R"({"analytics": {"status": 0}})", "\"analytics.status\""},
    };
    for (auto& c : cases) {
        auto r = ParseServicesConfig(c.json);
        // One bad field refuses the whole text; no partly filled config is returned.
        EXPECT_FALSE(r.config) << c.json;
        EXPECT_NE(r.error.find(c.named), std::string::npos) << c.json << " -> " << r.error;
    }
}

TEST(ServicesConfig, BrokenJsonAndUnreadableFilesAreErrors) {
    auto broken = ParseServicesConfig("{\n  \"network\": tru,\n  \"ads\": {}\n}");
    EXPECT_FALSE(broken.config);
    EXPECT_NE(broken.error.find("line 2, column"), std::string::npos) << broken.error;

    // Valid JSON, but an array at the top level, so the complaint is about the shape and not the
    // syntax.
    auto notObject = ParseServicesConfig("[1, 2]");
    EXPECT_FALSE(notObject.config);
    EXPECT_NE(notObject.error.find("one JSON object"), std::string::npos);

    auto missing = LoadServicesConfig("/nonexistent/services.json");
    EXPECT_FALSE(missing.config);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);

    auto path = std::filesystem::temp_directory_path() / "tenfold_services_test.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path) << R"({"ads": {"showSeconds": 5}})";
    auto loaded = LoadServicesConfig(path);
    ASSERT_TRUE(loaded.config) << loaded.error;
    // 5 differs from the default of 2, so the value must have come from the file.
    EXPECT_EQ(loaded.config->ads.showSeconds, 5);
    std::filesystem::remove(path);
}
