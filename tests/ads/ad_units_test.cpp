/*
 * Checks that the ad unit text parses to the expected ids and banner colour, that a newly created
 * ManagerAds already carries the banner and mrec ids from it, and that incomplete input gives no
 * result.
 */
#include <gtest/gtest.h>

#include "ads/ad_units.h"
#include "ads/manager_ads.h"
#include "engine/scene/test_world.h"

using namespace tenfold;

TEST(AdUnits, TheBuildFileGivesThePlaceholderUnitsAndAWhiteBanner) {
    auto units = ParseAdUnits(AdUnitsText());
    ASSERT_TRUE(units);
    EXPECT_EQ(units->banner, "YOUR_ANDROID_BANNER_AD_UNIT_ID");
    EXPECT_EQ(units->interstitial, "YOUR_ANDROID_INTERSTITIAL_AD_UNIT_ID");
    EXPECT_EQ(units->rewarded, "YOUR_ANDROID_REWARDEDADS_AD_UNIT_ID");
    EXPECT_EQ(units->appOpen, "«Android-ad-unit-ID»");
    EXPECT_EQ(units->mrec, "«Android-ad-unit-ID»");
    EXPECT_EQ(units->bannerColor, engine::Color(255, 255, 255, 1));

    engine::TestWorld world;
    auto* ads = world.CreateObject("ManagerAds")->AddComponent<ManagerAds>();
    EXPECT_EQ(ads->bannerAdUnitId, units->banner);
    EXPECT_EQ(ads->mrecAdUnitId, units->mrec);
}

TEST(AdUnits, AnIncompleteFileIsRefused) {
    EXPECT_FALSE(ParseAdUnits("[]"));
    EXPECT_FALSE(ParseAdUnits(R"({"banner": "b"})"));
    // All five ids are present here, so the colour with two numbers is what causes the refusal.
    EXPECT_FALSE(ParseAdUnits(R"({"banner": "b", "interstitial": "i", "rewarded": "r", "appOpen": "a",
                                  "mrec": "m", "bannerColor": [1, 1]})"));
}
