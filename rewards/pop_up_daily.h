#pragma once
// The daily reward: a cycle of seven days, each claimed once, plain or doubled by a
// rewarded ad. Every claim also puts 1000 coins in the piggy bank; day 7 empties the piggy
// bank into the player's coins. The claim is paid and recorded at once; the flying coins
// only bring the coin counter up to date when they land.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewards/item_daily.h"
#include "shell/pop_coin_effect.h"
#include "shell/reward_screens.h"

namespace tenfold {

class PopUpDaily final : public PopUpDailyBase {
public:
    engine::Weak<engine::ui::Button> backButton;
    engine::Weak<engine::ui::Button> claimButton;
    engine::Weak<engine::ui::Button> claimX2Button;
    engine::Weak<engine::ui::Text> countPigBank;
    engine::Weak<engine::ui::Text> coinText;
    std::vector<engine::Weak<ItemDaily>> items;                       // day 1 first
    std::vector<engine::Weak<engine::ui::RectTransform>> listItemPos; // where each day's coins start
    engine::Weak<PopCoinEffect> popCoinEffect;
    int coinClaim = 10; // coins of the last coin claim

    void Show(bool active) override;
    void OnClaimButtonClick();
    void OnClaimX2ButtonClick();
    void OnBackButtonClick();
    // Pays the day's row (doubled with `x2`) and records the claim; false, paying nothing,
    // when today's reward is already taken.
    bool ClaimReward(bool x2);
    void ClaimCoin(int number);
    void ClaimSpin(int number);
    void ClaimBooster(int number);
    // The one-day loan of every skin; no day of the table grants it.
    void ClaimAllSkin1Day();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Init();
    bool ClaimedToday() const;
    void MarkTiles(int claimedThrough);
    void PayCoins(int number);
    void SetClaimButtons(bool visible);
    bool claimed_ = false; // claimed in this scene, for a scene without a switcher
};

} // namespace tenfold
