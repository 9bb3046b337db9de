/*
 * Builds the daily reward, season welcome and rating pop-ups from layout pieces and fills in the
 * references their components work with. Children created later lie over earlier ones, so the
 * order of creation matters. The lists must also be filled in order, because PopUpDaily and
 * PopUpRate find tiles and stars by index.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "rewards/daily_reward.h"
#include "rewards/pop_up_daily.h"
#include "rewards/pop_up_rate.h"
#include "rewards/pop_up_welcome.h"
#include "rewards/reward_scene.h"
#include "shell/pop_coin_effect.h"
#include "shell/pop_in.h"
#include "shell/shell_layout.h"

namespace tenfold {

namespace ui = engine::ui;

// Takes the picture from the reward's kind, so a changed reward table changes the tiles with it.
// Day 7 leaves the switch by `break` and gets the gift.
static const char* DailyPicture(int day) {
    switch (DailyRewardOf(day).kind) {
    case DailyKind::Coins:
        return "icon_coins";
    case DailyKind::Spins:
        return "icon_spin";
    case DailyKind::Boosters:
        return "icon_booster_star";
    case DailyKind::BoostersAndPiggyBank:
        break;
    }
    return "icon_gift";
}

// Places the labels from the tile's height, so one function serves both sizes: at 300 high the day
// label sits at 110 and the amount at -110, at 280 high they sit at 100 and -100.
static ItemDaily* BuildDayTile(engine::GameObject* parent, int day, engine::Vector2 size,
                               engine::Vector2 at) {
    ui::Image* face =
        layout::Picture(parent, "Day" + std::to_string(day), "panel_day", size, at, {0.22f, 0.25f, 0.35f, 1});
    face->cornerRadius = 28;
    engine::GameObject* go = &face->gameObject();
    auto* item = go->AddComponent<ItemDaily>();
    item->thisImage = face;
    // The highlight glows behind the tile's contents.
    item->lightBox =
        &layout::Picture(go, "lightBox", "tile_glow", {size.x + 24, size.y + 24}, {}, layout::GOLD)
             ->gameObject();
    item->lightBox->SetActive(false);
    layout::Label(go, "dayLabel", "DAY " + std::to_string(day), {size.x, 56}, {0, size.y / 2 - 40}, 40);
    item->image = layout::Picture(go, "image", DailyPicture(day), {120, 120}, {0, 0});
    item->count =
        layout::Label(go, "count", DailyTileText(day), {size.x, 60}, {0, -size.y / 2 + 40}, 44, layout::GOLD);
    // The shade is made after the picture and the texts so that it darkens them, and the tick
    // after the shade so that it stays bright.
    item->blur = &layout::Picture(go, "blur", "tile_shade", size, {}, {0, 0, 0, 0.55f})->gameObject();
    item->tick = &layout::Picture(go, "tick", "icon_tick", {100, 100}, {}, layout::GREEN)->gameObject();
    // Hides the shade and the tick, which would otherwise start out visible; the highlight was
    // switched off above.
    item->SetClaimed(false);
    return item;
}

// Gives the pop-up its coin effect: `counter` is where the coins fly to, and the template
// describes a single coin.
static void BuildCoinBurst(PopUpDaily* daily, engine::GameObject* popUp, ui::RectTransform* counter) {
    auto* rect = ui::CreatePanel(popUp, "popCoinEffect");
    auto* burst = rect->gameObject().AddComponent<PopCoinEffect>();
    burst->target = counter;
    burst->popCoinTemplate = MakeTemplate("Coin", [](engine::GameObject& go) {
        go.AddComponent<ui::RectTransform>()->SetSizeDelta({70, 70});
        auto* image = go.AddComponent<ui::Image>();
        image->sprite = "icon_coin";
        image->SetColor(layout::GOLD);
        // A flying coin must not catch a press meant for a button beneath it.
        image->raycastTarget = false;
        go.AddComponent<PopCoinItem>();
    });
    daily->popCoinEffect = burst;
}

PopUpDaily* BuildDailyPopUp(engine::GameObject* parent) {
    engine::GameObject* popUp = layout::Screen(parent, "PopUpDaily");
    CoverWhileScaled(&layout::Backdrop(popUp, {0.05f, 0.06f, 0.12f, 0.94f})->gameObject());
    popUp->AddComponent<PopIn>();
    auto* daily = popUp->AddComponent<PopUpDaily>();
    layout::Label(popUp, "Title", "DAILY REWARD", {900, 130}, {0, 720}, 90, layout::GOLD);
    // Kept in a variable because its rectangle becomes the target of the coin burst at the end.
    ui::Image* coin = layout::Picture(popUp, "CoinIcon", "icon_coin", {80, 80}, {250, 860}, layout::GOLD);
    // The "0" here and in the bank counter stands only until PopUpDaily::Init writes the stored
    // amounts.
    daily->coinText = layout::Label(popUp, "coinText", "0", {240, 80}, {400, 860}, 56, layout::GOLD);
    layout::Picture(popUp, "PigIcon", "piggy_bank_coins", {90, 90}, {-160, 590}, layout::ACCENT);
    daily->countPigBank = layout::Label(popUp, "countPigBank", "0", {300, 80}, {40, 590}, 56);

    const engine::Vector2 tile{280, 300};
    for (int day = 1; day <= DAILY_DAYS; ++day) {
        const bool last = day == DAILY_DAYS;
        // Days 1 to 6 fill two rows of three: day 5 gets row 1, column 1, which puts it at x 0, y
        // 30. Day 7 has a place of its own below them, and its width of 900 matches a full row, 2
        // x 310 + 280.
        const int row = (day - 1) / 3, column = (day - 1) % 3;
        const engine::Vector2 at = last ? engine::Vector2{0, -300}
                                        : engine::Vector2{-310.0f + 310.0f * static_cast<float>(column),
                                                          360.0f - 330.0f * static_cast<float>(row)};
        ItemDaily* item = BuildDayTile(popUp, day, last ? engine::Vector2{900, 280} : tile, at);
        // Both lists grow together, one entry a day, so index day - 1 finds the tile and its coin
        // start alike.
        daily->items.emplace_back(item);
        daily->listItemPos.emplace_back(item->gameObject().GetComponent<ui::RectTransform>());
    }

    // The close picture is its own cross: a caption would draw a second one over it.
    ui::Button* back = layout::RoundedButton(popUp, "backButton", "btn_close", {120, 120}, {-440, 860});
    daily->backButton = back;
    ui::Button* claim = layout::RoundedButton(popUp, "claimButton", "btn_claim", {460, 140}, {0, -560});
    layout::Caption(claim, "Label", "CLAIM");
    daily->claimButton = claim;
    ui::Button* twice =
        layout::RoundedButton(popUp, "claimX2Button", "btn_ads", {460, 140}, {0, -730}, layout::GREEN);
    layout::Picture(&twice->gameObject(), "adsIcon", "icon_ads", {64, 64}, {-160, 0});
    layout::Label(&twice->gameObject(), "Label", "CLAIM x2", {320, 110}, {30, 0}, 56);
    daily->claimX2Button = twice;

    // Made last, so the effect's panel lies over the tiles and buttons.
    BuildCoinBurst(daily, popUp, coin->gameObject().GetComponent<ui::RectTransform>());
    return daily;
}

PopUpWelcome* BuildWelcomePopUp(engine::GameObject* parent) {
    engine::GameObject* popUp = layout::Screen(parent, "PopUpWelcome");
    auto* welcome = popUp->AddComponent<PopUpWelcome>();
    ui::Image* image =
        layout::Picture(popUp, "image", "welcome_bg", {1080, 1920}, {}, {0.1f, 0.12f, 0.3f, 1});
    // The picture fills the 1080 x 1920 layout, so it catches presses everywhere.
    image->raycastTarget = true; // nothing below is pressed while the next season loads
    welcome->image = image;
    // Welcome() replaces this text with the numbered season after its first wait.
    welcome->seasonText =
        layout::Label(popUp, "seasonText", "SEASON", {900, 170}, {0, 200}, 130, layout::GOLD);
    welcome->welcomeText =
        layout::Label(popUp, "welcomeText", "WELCOME TO THE NEXT SEASON", {1000, 100}, {0, 20}, 56);
    return welcome;
}

// It opens over the win screen, so it stands above the MREC.
PopUpRate* BuildRatePopUp(engine::GameObject* parent) {
    engine::GameObject* popUp = layout::Screen(parent, "PopUpRate");
    CoverWhileScaled(&layout::Backdrop(popUp)->gameObject());
    popUp->AddComponent<PopIn>();
    auto* rate = popUp->AddComponent<PopUpRate>();
    layout::Picture(popUp, "Box", "panel_rate", {860, 740}, {0, 480}, layout::PANEL)->cornerRadius = 40;
    layout::Label(popUp, "Title", "RATE US", {700, 110}, {0, 760}, 80, layout::GOLD);
    layout::Label(popUp, "Question", "Do you enjoy playing?", {760, 80}, {0, 650}, 48);
    // The stars stand 150 apart around the middle, from x -300 to x 300. Star 5 goes to its own
    // button field, the other four into the list, whose positions match those of their lights.
    for (int i = 0; i < 5; ++i) {
        const bool five = i == 4;
        ui::Button* star = layout::RoundedButton(
            popUp, five ? "FiveStarButton" : "Star" + std::to_string(i + 1), "star_empty", {130, 130},
            {-300.0f + 150.0f * static_cast<float>(i), 510}, {0.35f, 0.37f, 0.45f, 1});
        engine::GameObject* light = &layout::Picture(&star->gameObject(), "LightStar" + std::to_string(i + 1),
                                                     "star_full", {110, 110}, {}, layout::GOLD)
                                         ->gameObject();
        // PopUpRate::SetLightStar switches the lights on; each covers the empty star it belongs
        // to.
        light->SetActive(false);
        rate->listLightStar.emplace_back(light);
        if (five)
            rate->FiveStarButton = star;
        else
            rate->listLowerStarButton.emplace_back(star);
    }
    ui::Button* ok = layout::RoundedButton(popUp, "OkButton", "btn_ok", {380, 130}, {0, 280});
    layout::Caption(ok, "Label", "OK");
    rate->OkButton = ok;
    // Shares its place with OK, so only one of the two may show at a time. It starts hidden, and
    // PopUpRate swaps them as stars are chosen.
    ui::Button* store =
        layout::RoundedButton(popUp, "RateUsButton", "btn_rate", {380, 130}, {0, 280}, layout::GREEN);
    layout::Caption(store, "Label", "RATE US");
    store->gameObject().SetActive(false);
    rate->RateUsButton = store;
    return rate;
}

} // namespace tenfold
