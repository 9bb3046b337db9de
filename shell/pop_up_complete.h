#pragma once
// The season-complete pop-up of the tenth scene of the cycle: coins owned, the season
// number, confetti and a rain of money, then on to the welcome pop-up.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/item_pool_manager.h"
#include "shell/ui_control.h"

namespace tenfold {

class PopEffectUI;

class PopUpComplete final : public UIControl {
public:
    engine::Weak<engine::ui::Text> currentMoneyText;
    engine::Weak<engine::ui::Text> moneyCollectedInSeasonText; // set per scene, not written
    engine::Weak<engine::ui::Text> seasonText;
    engine::Weak<engine::ui::Button> continueButton;
    engine::Weak<ItemPoolManager> pool; // money pieces
    ObjectTemplateRef moneyTemplate;    // what the pool makes them from
    std::vector<engine::Vector3> listSpawnPos;
    engine::Weak<PopEffectUI> popEffect;
    engine::Weak<UIControl> popupWelcome; // may be empty: the next level loads at once
    engine::SequenceHandle corSpawnMoney;
    // The rain is bounded: each piece goes back to the pool after this long, and no more
    // than `maxMoneyPieces` fall at once.
    float moneyLifetime = 3.0f;
    int maxMoneyPieces = 40;

    void OnContinueButtonClick();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Sequence SpawnMoney();
    int falling_ = 0;
    int spawned_ = 0;
};

} // namespace tenfold
