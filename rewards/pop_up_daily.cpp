/*
 * Runs the daily reward pop-up. Show brings the tiles in step with the day, a claim button leads
 * to ClaimReward, and that pays, stores the claim and refreshes the screen. The doubled claim
 * takes the same path, but only once the rewarded ad reports success. ClaimedToday joins this
 * pop-up's own flag with the one UIManager holds; the buttons, Show and the payment all depend on
 * it.
 */
#include "rewards/pop_up_daily.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "rewards/daily_reward.h"
#include "rewards/reward_sounds.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_ads.h"
#include "shell/shell_services.h"
#include "shell/ui_manager.h"

namespace tenfold {

void PopUpDaily::Start() {
    if (auto* b = backButton.Get()) b->onClick.AddListener(this, &PopUpDaily::OnBackButtonClick);
    if (auto* b = claimButton.Get()) b->onClick.AddListener(this, &PopUpDaily::OnClaimButtonClick);
    if (auto* b = claimX2Button.Get()) b->onClick.AddListener(this, &PopUpDaily::OnClaimX2ButtonClick);
    Init();
}

void PopUpDaily::OnEnable() {
    Init();
}

void PopUpDaily::Init() {
    if (auto* t = countPigBank.Get()) t->SetText(std::to_string(Prefs::SAVEPIGBANK()));
    if (auto* t = coinText.Get()) t->SetText(std::to_string(Prefs::SAVEMONEY()));
    SetClaimButtons(!ClaimedToday());
}

bool PopUpDaily::ClaimedToday() const {
    UIManager* ui = UIManager::ins.Get();
    return claimed_ || (ui && ui->claimToday);
}

void PopUpDaily::SetClaimButtons(bool visible) {
    if (auto* b = claimButton.Get()) b->gameObject().SetActive(visible);
    if (auto* b = claimX2Button.Get()) b->gameObject().SetActive(visible);
}

// Sets every tile, not just the claimed ones, so old ticks are cleared too: with 2, indices 0 and
// 1 (days 1 and 2) are ticked and the rest are not.
void PopUpDaily::MarkTiles(int claimedThrough) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ItemDaily* item = items[i].Get()) item->SetClaimed(static_cast<int>(i) < claimedThrough);
}

void PopUpDaily::Show(bool active) {
    gameObject().SetActive(active);
    if (!active) return;
    if (!ClaimedToday()) {
        // Corrected in the member itself, so the tile that shines is the one ClaimReward pays.
        day = ValidDailyDay(day);
        // The day on offer is still unclaimed, so the ticks stop one short of it: on day 3, days 1
        // and 2 are ticked and index 2 shines.
        MarkTiles(day - 1);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (ItemDaily* item = items[i].Get()) {
                if (static_cast<int>(i) == day - 1)
                    item->ShineItem();
                else
                    item->StopShineItem();
            }
        return;
    }
    // A stored day beyond the cycle would tick tiles that do not exist.
    day = std::clamp(Prefs::SAVENUMBERDAILY(), 0, DAILY_DAYS);
    // Here the day itself is claimed, so its tile is ticked too. A stored 0 ticks nothing.
    MarkTiles(day);
    for (auto& weak : items)
        if (ItemDaily* item = weak.Get()) item->StopShineItem();
}

void PopUpDaily::OnClaimButtonClick() {
    ClaimReward(false);
}

void PopUpDaily::OnClaimX2ButtonClick() {
    if (ClaimedToday()) return;
    // The ad can end after this pop-up is gone, so the callback holds a weak reference and not
    // `this`.
    engine::Weak<PopUpDaily> self(this);
    ShowRewarded([self](bool earned) {
        PopUpDaily* daily = self.Get();
        // A reward that lands after a plain claim of the same day pays nothing.
        if (!daily || !earned || !daily->ClaimReward(true)) return;
        LogAnalytics(daily->world(), std::string(PreConsts::FB_REWARD_DAILY_) + std::to_string(daily->day));
    });
}

void PopUpDaily::OnBackButtonClick() {
    Click();
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::HomeUI);
}

bool PopUpDaily::ClaimReward(bool x2) {
    WARN_RETURN_VALUE_IF(ClaimedToday(), false, "PopUpDaily: today's reward is already taken");
    day = ValidDailyDay(day);
    // Added before the switch so that day 7 pays it out as well: a bank of 3000 becomes 4000, and
    // all 4000 go to the coins, plain or doubled.
    Prefs::AddSAVEPIGBANK(DAILY_PIGGY_BANK_BONUS);
    PlaySound(x2 ? PreConsts::SOUND_REWARD_DAILY_X2 : PreConsts::SOUND_REWARD_DAILY);
    const int c = x2 ? 2 : 1;
    const DailyReward reward = DailyRewardOf(day);
    switch (reward.kind) {
    case DailyKind::Coins:
        PayCoins(reward.amount * c);
        break;
    case DailyKind::Spins:
        ClaimSpin(reward.amount * c);
        break;
    case DailyKind::Boosters:
        ClaimBooster(reward.amount * c);
        break;
    case DailyKind::BoostersAndPiggyBank: {
        ClaimBooster(reward.amount * c);
        const int bank = Prefs::SAVEPIGBANK();
        // The amount is read before the bank is emptied, as PayCoins needs it; the bank counter
        // further down then shows 0.
        Prefs::SetSAVEPIGBANK(0);
        PayCoins(bank);
        break;
    }
    }
    LogAnalytics(world(), std::string(PreConsts::FB_CLAIM_DAILY_DAY_) + std::to_string(day));
    // The stored day is how far Show ticks the tiles after a claim. The stored time is
    // openPopUpTime, not a new reading of the clock. The two flags set next make a second claim
    // return false.
    Prefs::SetSAVENUMBERDAILY(day);
    Prefs::SetSAVETIMEDAILY(openPopUpTime.Format());
    claimed_ = true;
    if (UIManager* ui = UIManager::ins.Get()) ui->claimToday = true;
    SetClaimButtons(false);
    MarkTiles(day);
    if (day - 1 < static_cast<int>(items.size()))
        if (ItemDaily* item = items[static_cast<std::size_t>(day - 1)].Get()) item->StopShineItem();
    if (auto* t = countPigBank.Get()) t->SetText(std::to_string(Prefs::SAVEPIGBANK()));
    return true;
}

// Relies on ClaimReward having brought `day` into 1 to 7, since day - 1 picks the start position.
// With no effect or no start position, the counter is updated at once.
void PopUpDaily::PayCoins(int number) {
    coinClaim = number;
    // Paid now, with the claim: only the counter waits for the coins to land.
    Prefs::AddSAVEMONEY(number);
    // The label is held weakly because the coins may land after it is gone. The total is read on
    // landing, so it includes whatever was added meanwhile.
    engine::Weak<engine::ui::Text> counter = coinText;
    auto landed = [counter] {
        if (auto* t = counter.Get()) t->SetText(std::to_string(Prefs::SAVEMONEY()));
    };
    PopCoinEffect* burst = popCoinEffect.Get();
    const std::size_t from = static_cast<std::size_t>(day - 1);
    engine::ui::RectTransform* start = from < listItemPos.size() ? listItemPos[from].Get() : nullptr;
    if (burst && start)
        burst->PlayPopCoinEffect(*start, landed);
    else
        landed();
}

// Unlike PayCoins, this leaves coinClaim alone and writes the counter straight away, with no
// burst.
void PopUpDaily::ClaimCoin(int number) {
    Prefs::AddSAVEMONEY(number);
    if (auto* t = coinText.Get()) t->SetText(std::to_string(Prefs::SAVEMONEY()));
}

void PopUpDaily::ClaimSpin(int number) {
    Prefs::AddSAVEFREESPIN(number);
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->StopTimeSpin();
}

void PopUpDaily::ClaimBooster(int number) {
    Prefs::AddSAVEFREEBOOSTER(number);
}

void PopUpDaily::ClaimAllSkin1Day() {
    Prefs::SetHAVENEWSKIN(1);
    Prefs::SetSAVETIMEUNLOCKSKIN(LocalNow(world()).Format());
}

} // namespace tenfold
