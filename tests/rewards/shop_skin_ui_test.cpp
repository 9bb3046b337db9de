/*
 * Checks the skin table and the shop built on it: buying with coins, unlocking by ads, trying on,
 * wearing, the one-day loan and the placing of the preview figure. Most tests store coins or a
 * loan time, open the shop from the home screen, choose a tile and press a button. They then
 * compare three things that can differ: the skin owned or current in Prefs, the material on the
 * player's body and the material on the preview model. Values the shop shows on opening must be in
 * Prefs before it opens.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/visual/camera.h"
#include "reward_fixture.h"
#include "rewards/shop_skin_ui.h"
#include "rewards/skin_table.h"
#include "rewards/spin_ui.h"
#include "shell/gamemanager.h"

namespace tenfold {
namespace {

// Skin 1 is "RED": 500 coins or 2 ads; skin 2 is "BLUE": 800 coins or 3 ads.
struct ShopWorld : RewardWorld {
    explicit ShopWorld(const engine::services::ServicesConfig& config = ShellServices())
        : RewardWorld(config) {}
    // Prefs set by a test must come before this call. The result of the tap is dropped, so a shop
    // that fails to open shows up in the checks that follow.
    void OpenShop() {
        OpenHome();
        Tap("ShowShopSkinUI");
    }
    // Also used while the shop is hidden. The result is dereferenced unchecked, so a level scene
    // with the rewards installed must be open.
    ShopSkinUI& shop() { return *world.FindObjectOfType<ShopSkinUI>(true); }
    // The id doubles as the index into dataSkins and is not range checked, so it must name an
    // entry of the table.
    std::shared_ptr<engine::visual::Material> MaterialOf(int id) {
        return Gamemanager::ins->dataSkins[static_cast<std::size_t>(id)].material;
    }
    // The preview model and the player's body have separate renderers. Both helpers return the
    // shared pointer, so comparing with MaterialOf tests for the very same material object and not
    // for an equal look.
    std::shared_ptr<engine::visual::Material> Previewed() { return shop().skinnedMesh->sharedMaterial(); }
    std::shared_ptr<engine::visual::Material> Worn() { return body->sharedMaterial(); }
};

TEST(SkinTable, EverySkinLooksDifferentAndAllButTheFirstCostSomething) {
    const auto table = SkinTable();
    ASSERT_GE(table.size(), 8u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].id, static_cast<int>(i));
        ASSERT_TRUE(table[i].material);
        EXPECT_FALSE(table[i].material->mainTexture.empty());
        // Skin 0 is the one everybody starts with, so it alone may have no price and no ad count.
        if (i > 0) {
            EXPECT_GT(table[i].price, 0) << i;
            EXPECT_GT(table[i].rewardsMaximum, 0) << i;
        }
        // Comparing only with earlier entries visits each pair once. Colour and texture are
        // checked apart, so two skins may not share either of them.
        for (std::size_t j = 0; j < i; ++j) {
            const auto a = table[i].material->color(), b = table[j].material->color();
            EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << i << " and " << j;
            EXPECT_NE(table[i].material->mainTexture, table[j].material->mainTexture);
        }
    }
}

TEST(ShopSkinUI, BuyingForExactlyThePriceWearsTheSkinAndOneCoinShortBuysNothing) {
    struct Case {
        int coins;
        bool bought;
        int coinsAfter;
    } cases[] = {{500, true, 0}, {499, false, 499}};
    for (auto c : cases) {
        ShopWorld w;
        Prefs::SetSAVEMONEY(c.coins);
        w.OpenShop();
        ASSERT_TRUE(w.Tap("spawnSkin/RED"));
        EXPECT_EQ(w.TextOf("buyButton/priceText"), "500");
        // The tap must succeed in both cases: the button can be pressed when the coins fall short,
        // and the refusal comes afterwards.
        ASSERT_TRUE(w.Tap("ShopSkinUI/buyButton"));
        EXPECT_EQ(Prefs::SAVEMONEY(), c.coinsAfter) << c.coins;
        EXPECT_EQ(Prefs::GETHAVESKIN(1), c.bought) << c.coins;
        EXPECT_EQ(Prefs::SAVESKINCURRENT(), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(w.Worn(), w.MaterialOf(c.bought ? 1 : 0)) << c.coins;
        EXPECT_EQ(w.Visible("ShopSkinUI/buyButton"), !c.bought) << c.coins;
        EXPECT_EQ(w.Count("BUY_SKIN_GOLD_RED"), c.bought ? 1 : 0) << c.coins;
        if (c.bought) {
            EXPECT_EQ(w.TextOf("ShopSkinUI/textMoney"), "0");
            EXPECT_FALSE(w.Visible("RED/lockObject"));
            EXPECT_TRUE(w.Visible("RED/imgTick"));
        }
    }
}

TEST(ShopSkinUI, TheThirdCompletedAdUnlocksASkinThatNeedsThree) {
    ShopWorld w;
    w.StartAds();
    w.OpenShop();
    ASSERT_TRUE(w.Tap("spawnSkin/BLUE"));
    EXPECT_EQ(w.TextOf("unlockButton/unlockText"), "UNLOCK 0/3");
    // Each completed ad adds one to the progress. At 1/3 and 2/3 the skin must still be locked,
    // and the ad after the loop makes it 3/3.
    for (const char* progress : {"UNLOCK 1/3", "UNLOCK 2/3"}) {
        ASSERT_TRUE(w.TapForAd("ShopSkinUI/unlockButton"));
        EXPECT_EQ(w.TextOf("unlockButton/unlockText"), progress);
        EXPECT_FALSE(Prefs::GETHAVESKIN(2));
    }
    ASSERT_TRUE(w.TapForAd("ShopSkinUI/unlockButton"));
    EXPECT_TRUE(Prefs::GETHAVESKIN(2));
    EXPECT_EQ(Prefs::GET_SKIN_REWARD_PROCESS_(2), 3);
    // The last ad also puts the skin on, with no further tap on the tile.
    EXPECT_EQ(Prefs::SAVESKINCURRENT(), 2);
    EXPECT_FALSE(w.Visible("ShopSkinUI/unlockButton"));
    EXPECT_EQ(w.Count("REWARD_SKIN_BLUE"), 3);
}

TEST(ShopSkinUI, ALockedSkinIsOnlyTriedOnThePreviewModel) {
    ShopWorld w;
    w.OpenShop();
    EXPECT_EQ(w.Previewed(), w.MaterialOf(0));
    ASSERT_TRUE(w.Tap("spawnSkin/PURPLE"));
    EXPECT_EQ(w.Previewed(), w.MaterialOf(4));
    // Trying on changes the preview alone: the current skin in Prefs stays 0, and so does the
    // body's material once the shop is closed.
    EXPECT_EQ(Prefs::SAVESKINCURRENT(), 0);
    EXPECT_EQ(w.Count("USE_SKIN_PURPLE"), 1);
    ASSERT_TRUE(w.Tap("ShopSkinUI/Hide"));
    EXPECT_TRUE(w.Visible("HomeUI"));
    EXPECT_EQ(w.Worn(), w.MaterialOf(0));
    // The model is a world object and not part of the shop's screen, so hiding the shop has to
    // switch it off as well.
    EXPECT_FALSE(w.shop().skinnedMesh->gameObject().activeSelf());
}

TEST(ShopSkinUI, TheWornTileAloneSaysInUseAndTheWordsMoveWithWhatIsWorn) {
    ShopWorld w;
    Prefs::SetSAVEMONEY(500);
    w.OpenShop();
    // Collects the tiles whose ribbon is visible at the moment of the call. Comparing the whole
    // list shows both that the worn tile is marked and that the other three are not.
    auto inUse = [&] {
        std::vector<std::string> worn;
        for (const char* skin : {"DEFAULT", "RED", "BLUE", "PURPLE"})
            if (w.Visible(std::string(skin) + "/wornRibbon")) worn.push_back(skin);
        return worn;
    };
    EXPECT_EQ(w.TextOf("DEFAULT/wornRibbon/wornText"), "IN USE");
    EXPECT_EQ(inUse(), std::vector<std::string>{"DEFAULT"});
    ASSERT_TRUE(w.Tap("spawnSkin/PURPLE")); // locked: only tried on
    EXPECT_EQ(inUse(), std::vector<std::string>{"DEFAULT"});
    ASSERT_TRUE(w.Tap("spawnSkin/RED"));
    ASSERT_TRUE(w.Tap("ShopSkinUI/buyButton"));
    EXPECT_EQ(inUse(), std::vector<std::string>{"RED"});
    ASSERT_TRUE(w.Tap("spawnSkin/DEFAULT")); // owned: worn again
    EXPECT_EQ(inUse(), std::vector<std::string>{"DEFAULT"});
}

// Whatever the level's camera, the preview figure stands whole and large in the window
// between the top bar and the purchase buttons.
TEST(ShopSkinUI, ThePreviewFigureStandsWholeInItsWindow) {
    // A pitched, a turned and a steep narrow camera, so a model placed at a fixed spot in the
    // world could not pass all three.
    const struct {
        engine::Vector3 eye, angles;
        float fieldOfView;
    } cameras[] = {
        {{0, 6, -9}, {25, 0, 0}, 60},
        {{3, 2, 4}, {0, 200, 0}, 60},
        {{0, 14, -6}, {55, 0, 0}, 40},
    };
    for (const auto& c : cameras) {
        SCOPED_TRACE(testing::Message() << c.angles.x << " " << c.angles.y);
        ShopWorld w;
        w.OpenHome();
        engine::visual::Camera* camera = engine::visual::Camera::Main(w.world);
        // A scene may come without a main camera. The tag is set so that the shop can find the one
        // made here.
        if (!camera) {
            engine::GameObject* eye = w.world.CreateObject("Eye");
            eye->SetTag("MainCamera");
            camera = eye->AddComponent<engine::visual::Camera>();
        }
        // The pose has to be set before the shop is opened, since the figure is placed to suit the
        // camera.
        camera->transform().SetPosition(c.eye);
        camera->transform().SetEulerAngles(c.angles);
        camera->fieldOfView = c.fieldOfView;
        ASSERT_TRUE(w.Tap("ShowShopSkinUI"));
        ShopSkinUI& shop = w.shop();
        ASSERT_TRUE(shop.previewModel && shop.previewModel->activeInHierarchy());
        auto& input = w.world.System<engine::input::InputSystem>();
        const engine::ui::Rect r = shop.previewFrame->CanvasBounds();
        // Brings the corners of the frame from canvas units into screen pixels, the space
        // WorldToScreenPoint answers in.
        const engine::Vector2 lo = input.CanvasToScreen({r.x, r.y});
        const engine::Vector2 hi = input.CanvasToScreen({r.x + r.width, r.y + r.height});
        // Both start beyond any real pixel, so the first corner replaces them.
        float top = -1e9f, bottom = 1e9f;
        // Eight corners of a box around the figure in the model's own space, 0.7 wide and 0.6
        // deep. TransformPoint applies the model's position, turn and scale to each.
        for (float x : {-0.35f, 0.35f})
            for (float y : {0.15f, ShopSkinUI::PREVIEW_HEIGHT})
                for (float z : {-0.3f, 0.3f}) {
                    const engine::Vector3 at = shop.previewModel->transform().TransformPoint({x, y, z});
                    const engine::Vector3 px = camera->WorldToScreenPoint(at);
                    // Depth must be positive, because a point behind the camera could still
                    // project into the window.
                    EXPECT_GT(px.z, 0);
                    EXPECT_TRUE(px.x >= lo.x && px.x <= hi.x && px.y >= lo.y && px.y <= hi.y)
                        << px.x << ", " << px.y << " outside " << lo.x << ", " << lo.y << " - " << hi.x
                        << ", " << hi.y;
                    top = std::max(top, px.y);
                    bottom = std::min(bottom, px.y);
                }
        // Without this a tiny figure would pass the window check. It has to span more than half of
        // the window's height.
        EXPECT_GT(top - bottom, 0.5f * (hi.y - lo.y)) << "the figure fills the window";
    }
}

TEST(ShopSkinUI, OpeningTheShopClearsTheNewSkinDotAndOffersNothingUntilATileIsChosen) {
    ShopWorld w;
    Prefs::SetHAVENEWSKIN(1);
    Prefs::SetSAVEMONEY(5000);
    w.OpenShop();
    EXPECT_EQ(Prefs::HAVENEWSKIN(), 0);
    EXPECT_FALSE(w.Visible("ShopSkinUI/buyButton"));
    // Called directly because the button is hidden. With 5000 coins at hand, only the lack of a
    // choice can stop the purchase.
    w.shop().UnlockSkinCoin(); // no tile chosen
    EXPECT_EQ(Prefs::SAVEMONEY(), 5000);
}

TEST(ShopSkinUI, ASkinWonOnTheWheelIsNoLongerForSale) {
    ShopWorld w;
    Prefs::SetSAVEMONEY(5000);
    w.OpenShop(); // the tiles are made now, with RED locked
    ASSERT_TRUE(w.Tap("ShopSkinUI/Hide"));
    ASSERT_TRUE(w.Tap("ShowSpinUI"));
    SpinUI& spin = *SpinUI::instance.Get();
    // With a skin on every segment the random draw no longer matters.
    for (auto& segment : spin.InfoOfGift) segment = {0, 0, "gift_skin", TypeGift::SKIN};
    for (int id = 2; id < 10; ++id) Prefs::SETHAVESKIN(id, true); // only RED left to win
    spin.DoSpin();
    w.world.Step(5.1);
    ASSERT_TRUE(Prefs::GETHAVESKIN(1));
    ASSERT_TRUE(w.Tap("SpinUI/btnExit"));
    ASSERT_TRUE(w.Tap("ShowShopSkinUI"));

    EXPECT_FALSE(w.Visible("RED/lockObject"));
    ASSERT_TRUE(w.Tap("spawnSkin/RED"));
    EXPECT_FALSE(w.Visible("ShopSkinUI/buyButton"));
    // RED costs 500 and 5000 coins are there, so an unchanged balance shows that ownership stops
    // the purchase and not a lack of money.
    w.shop().UnlockSkinCoin();
    EXPECT_EQ(Prefs::SAVEMONEY(), 5000);
    EXPECT_EQ(w.Worn(), w.MaterialOf(1));
}

TEST(ShopSkinUI, TheOneDayLoanLetsLockedSkinsBeWornForTwentyFourHoursOnly) {
    struct Case {
        const char* granted;
        bool loaned;
    } cases[] = {
        {"2026-03-04 11:00", true},  // 23 hours ago
        {"2026-03-04 09:00", false}, // 25 hours ago
        {"2026-03-06 10:00", false}, // in the future
        {"yesterday noon", false},   // unreadable
    };
    // The fixture's clock stands at 2026-03-05 10:00, and the ages noted above are counted from
    // there. A future or unreadable time counts as no loan.
    for (auto c : cases) {
        ShopWorld w;
        Prefs::SetSAVETIMEUNLOCKSKIN(c.granted);
        w.OpenShop();
        EXPECT_EQ(w.Visible("YELLOW/lockObject"), !c.loaned) << c.granted;
        ASSERT_TRUE(w.Tap("spawnSkin/YELLOW"));
        EXPECT_EQ(Prefs::SAVESKINCURRENT(), c.loaned ? 3 : 0) << c.granted;
        EXPECT_EQ(w.Worn(), w.MaterialOf(c.loaned ? 3 : 0)) << c.granted;
        // Wearing on loan must not write ownership, or the skin would be kept after the day is
        // over.
        EXPECT_FALSE(Prefs::GETHAVESKIN(3));
        if (!c.loaned) continue;
        // A loaned skin is not owned: the next level and the next shop fall back to skin 0.
        w.OpenHome(2);
        EXPECT_EQ(Prefs::SAVESKINCURRENT(), 0);
        EXPECT_EQ(w.Worn(), w.MaterialOf(0));
    }
}

} // namespace
} // namespace tenfold
