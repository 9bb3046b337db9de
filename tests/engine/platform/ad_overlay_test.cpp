/*
 * Drives an AdOverlay together with the ads service on a TestWorld whose time the tests step by
 * hand. The Overlay fixture installs the overlay as the service's presenter, shows a rewarded ad
 * and records the events that come back; its tests then let the countdown run, press the overlay
 * or draw it. The OverlayBoxes tests install no presenter: they build an overlay straight over the
 * service and check the banner and MRec boxes it draws and the presses it claims.
 */
#include "engine/platform/ad_overlay.h"

#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "tests/engine/render/fake_rasterizer.h"

namespace engine::platform {
namespace {

using services::AdEvent;
using services::AdFormat;

const Vector2 CANVAS{1080, 1920};

struct Overlay : ::testing::Test {
    TestWorld world;
    // Members are initialised in declaration order, so world must stay above services, and both
    // above overlay, whose constructor takes them.
    services::PlatformServices& services = world.System<services::PlatformServices>();
    std::shared_ptr<AdOverlay> overlay = std::make_shared<AdOverlay>(services, world.clock);
    std::vector<AdEvent> events;

    void SetUp() override {
        auto config = services.config();
        // config is a copy, so the 3 s countdown takes hold only through Configure, which runs
        // before the ad is shown.
        config.ads.showSeconds = 3;
        services.Configure(config);
        services.ads().SetPresenter(overlay);
        services.ads().Initialize();
        // Only these two events are recorded, so the exact comparisons in the tests say nothing
        // about loading or other events.
        for (auto e : {AdEvent::RewardReceived, AdEvent::Hidden})
            services.ads().Subscribe(AdFormat::Rewarded, e,
                                     [this](const auto& info) { events.push_back(info.event); });
        world.Step(0.1);
        services.ads().Load(AdFormat::Rewarded, "unit");
        world.Step(1.0);
        ASSERT_TRUE(services.ads().IsReady(AdFormat::Rewarded, "unit"));
        // The countdown starts here, so the steps above use up none of its 3 s. If the readiness
        // assertion fails, gtest skips the test body.
        services.ads().Show(AdFormat::Rewarded, "unit");
    }
    // Detaches the overlay while both it and the service are still alive; the members are
    // destroyed only after this.
    void TearDown() override { services.ads().SetPresenter(nullptr); }
    // Presses and releases at the middle of the close button. CloseButton fills r as x, y, width,
    // height, so the centre is the corner plus half the size. The overlay must claim both halves
    // of the tap.
    void TapClose() {
        float r[4];
        AdOverlay::CloseButton(CANVAS, r);
        Vector2 centre{r[0] + r[2] / 2, r[1] + r[3] / 2};
        EXPECT_TRUE(overlay->PointerDown(centre, CANVAS));
        EXPECT_TRUE(overlay->PointerUp(centre, CANVAS));
    }
};

TEST_F(Overlay, ARewardedAdLeftToTheEndClosesOnItsOwnAndPays) {
    ASSERT_TRUE(overlay->active());
    world.Step(2.9);
    EXPECT_TRUE(overlay->active());
    EXPECT_NEAR(overlay->secondsLeft(), 0.1, 1e-6);
    // 3.1 s in total, clearly past the 3 s countdown; a total of exactly 3.0 would leave the
    // result to floating-point rounding.
    world.Step(0.2);
    EXPECT_FALSE(overlay->active());
    // The order counts: the reward must arrive before the ad is reported hidden.
    EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::RewardReceived, AdEvent::Hidden}));
}

TEST_F(Overlay, ARewardedAdClosedEarlyPaysNothingAndItsCountdownIsForgotten) {
    // Closed 1 s into the 3 s countdown. The later step brings the total to 4 s, past the moment
    // the countdown would have ended, so a late reward or a second Hidden would show up in events.
    world.Step(1.0);
    TapClose();
    EXPECT_FALSE(overlay->active());
    world.Step(3.0); // the countdown's timer fires into nothing
    EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::Hidden}));
    EXPECT_EQ(services.ads().showing(), 0);
}

TEST_F(Overlay, TouchesWhileAnAdIsUpNeverReachTheGameAndMissingTheButtonKeepsIt) {
    // No button lies under this point, yet both calls return true: the overlay claims the touch
    // without acting on it.
    EXPECT_TRUE(overlay->PointerDown({540, 960}, CANVAS));
    EXPECT_TRUE(overlay->PointerUp({540, 960}, CANVAS));
    EXPECT_TRUE(overlay->active());
    // A press that starts on the button and slides off is no close either.
    float r[4];
    AdOverlay::CloseButton(CANVAS, r);
    overlay->PointerDown({r[0] + 5, r[1] + 5}, CANVAS);
    overlay->PointerUp({540, 960}, CANVAS);
    EXPECT_TRUE(overlay->active());
    // No time has passed since the ad was shown, so this one step outlasts the whole countdown.
    world.Step(3.1);
    EXPECT_FALSE(overlay->PointerDown({540, 960}, CANVAS)); // gone: the game has its touches back
}

TEST_F(Overlay, DrawsTheCountdownAndTheFormatOverABackdrop) {
    render::FakeRasterizer fake;
    render::FlatDrawList list;
    world.Step(1.2);
    overlay->Draw(list, fake, 1.0f);
    std::vector<std::string> texts;
    for (auto& c : list.commands)
        if (auto* t = std::get_if<render::FlatText>(&c)) texts.push_back(t->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Rewarded ad"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2"), texts.end()); // 1.8 s left, shown as 2
    // The backdrop must be the first command so that the rest is drawn over it. Its half size of
    // 540 by 960 covers the full 1080 by 1920 canvas.
    auto* backdrop = std::get_if<render::FlatQuad>(&list.commands.front());
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->frame.halfSize, (Vector2{540, 960}));
}

TEST(OverlayBoxes, VisibleBannersAndMrecsAreDrawnWhereTheServicePlacesThem) {
    TestWorld world;
    auto& services = world.System<services::PlatformServices>();
    AdOverlay overlay(services, world.clock);
    services.ads().Initialize();
    services.ads().CreateBanner("b", services::BannerPosition::BottomCenter);
    services.ads().CreateMRec("m", {10, 100});
    render::FakeRasterizer fake;
    // Draws into a fresh list on each call, so the result holds only the boxes visible at that
    // moment. Commands other than quads are left out.
    auto quads = [&] {
        render::FlatDrawList list;
        overlay.Draw(list, fake, 1.0f);
        std::vector<render::FlatQuad> out;
        for (auto& c : list.commands)
            if (auto* q = std::get_if<render::FlatQuad>(&c)) out.push_back(*q);
        return out;
    };
    EXPECT_TRUE(quads().empty()); // created hidden
    services.ads().ShowBanner("b");
    services.ads().ShowMRec("m");
    auto all = quads();
    // Each box sits on a slightly larger edge.
    ASSERT_EQ(all.size(), 4u);
    // The quads come as edge, box, edge, box, with the banner's pair first, so the boxes are at 1
    // and 3.
    std::vector<render::FlatQuad> boxes{all[1], all[3]};
    // Density 3 on a 1080 px screen: one density unit is three canvas units.
    EXPECT_EQ(boxes[0].frame.halfSize, (Vector2{480, 75}));
    // With a half height of 75, a centre at y = 75 rests the banner on y = 0: canvas y grows
    // upwards from the bottom.
    EXPECT_EQ(boxes[0].frame.center, (Vector2{540, 75}));
    EXPECT_EQ(boxes[1].frame.halfSize, (Vector2{450, 375}));
    // The MRec was placed at {10, 100} density units from the top left, which is 30 and 300 canvas
    // units. Its centre is therefore at x = 480 and y = 1920 - 300 - 375 = 1245.
    EXPECT_EQ(boxes[1].frame.center, (Vector2{30 + 450, 1920 - 300 - 375}));
}

TEST(OverlayBoxes, APressOnAVisibleBoxIsTheAdsClickAndAPressBesideItIsTheGames) {
    TestWorld world;
    auto& services = world.System<services::PlatformServices>();
    AdOverlay overlay(services, world.clock);
    services.ads().Initialize();
    services.ads().CreateBanner("b", services::BannerPosition::BottomCenter);
    std::vector<AdFormat> clicks;
    services.ads().Subscribe(AdFormat::Banner, AdEvent::Clicked,
                             [&](const auto& info) { clicks.push_back(info.format); });
    EXPECT_FALSE(overlay.TakesPress({540, 75}, CANVAS)); // hidden: the game's
    services.ads().ShowBanner("b");
    // The banner spans x from 60 to 1020 and y from 0 to 150, so the two presses after this one
    // miss it by 10 units above and 30 units to the left.
    EXPECT_TRUE(overlay.TakesPress({540, 75}, CANVAS));
    EXPECT_FALSE(overlay.TakesPress({540, 160}, CANVAS)); // just above its top edge
    EXPECT_FALSE(overlay.TakesPress({30, 75}, CANVAS));   // beside it
    world.Step(0.1);
    // Exactly one entry: neither the press while hidden nor the two misses counted as a click.
    EXPECT_EQ(clicks, std::vector<AdFormat>{AdFormat::Banner});
}

} // namespace
} // namespace engine::platform
