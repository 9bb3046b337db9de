/*
 * Runs the prize wheel from the press of a button to the payout. A press either spends a held free
 * spin or shows a rewarded ad, and both ways first draw a segment index into itemNumber, then turn
 * the wheel towards that segment. The end of the turn pays by the same index, so the draw, the
 * resting angle and the prize depend on one value. isSpinning keeps the press handlers from
 * drawing again while the wheel turns. Coins and skins go to the saved preferences.
 */
#include "rewards/spin_ui.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/visual/particle_system.h"
#include "rewards/reward_sounds.h"
#include "rewards/skin_rules.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_ads.h"
#include "shell/shell_services.h"
#include "shell/ui_manager.h"

namespace tenfold {

engine::Weak<SpinUI> SpinUI::instance;

// The order must match SPIN_WEIGHTS, because one drawn index is used for both lists: index 3, the
// 1000 coins, has weight 1, while index 5, 50 coins, has weight 24.
std::vector<valueGift> DefaultWheel() {
    using T = TypeGift;
    // The last segment is never drawn, so it shows the smallest prize: the wheel promises
    // nothing it cannot pay.
    return {
        {100, 0, "gift_coins_small", T::COIN}, {0, 0, "gift_skin", T::SKIN},
        {200, 0, "gift_coins", T::COIN},       {1000, 0, "gift_coins_big", T::COIN},
        {0, 0, "gift_present", T::GIFTBOX},    {50, 0, "gift_coins_small", T::COIN},
        {500, 0, "gift_coins_big", T::COIN},   {50, 0, "gift_coins_small", T::COIN},
    };
}

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

void SpinUI::Awake() {
    instance = this;
}

void SpinUI::OnDestroy() {
    // Another screen may have taken over the instance in its Awake, so only this screen's own
    // registration is cleared.
    if (instance == this) instance.Reset();
}

void SpinUI::Start() {
    if (auto* b = btnVideo.Get()) b->onClick.AddListener(this, &SpinUI::BtnFree);
    if (auto* b = btnExit.Get()) b->onClick.AddListener(this, &SpinUI::BtnExit);
}

void SpinUI::OnEnable() {
    SetFreeSpinValue();
    // Whole degrees: 8 segments give 45. An empty wheel keeps the angle it had, which avoids a
    // division by zero.
    if (!InfoOfGift.empty()) angleOfoneGift = 360 / static_cast<int>(InfoOfGift.size());
    StopBackGround();
    // Numbered every time, not only while a countdown runs: otherwise the wheel could stop on
    // one segment and pay another.
    NumberSegments();
    UpdateLevelAndMoney();
}

void SpinUI::OnDisable() {
    // Undoes the StopBackGround of OnEnable when the screen closes, but not while the world is
    // quitting.
    if (!world().isQuitting()) PlayBackGround();
}

void SpinUI::NumberSegments() {
    for (std::size_t i = 0; i < InfoOfGift.size(); ++i) InfoOfGift[i].id = static_cast<int>(i) + 1;
}

// The draw returns an index into the weights, so on a shorter wheel it could name a segment that
// does not exist.
bool SpinUI::SegmentsValid() const {
    if (InfoOfGift.size() == SPIN_WEIGHTS.size()) return true;
    engine::Log::Warning("SpinUI: the wheel has " + std::to_string(InfoOfGift.size()) + " segments, not " +
                         std::to_string(SPIN_WEIGHTS.size()));
    return false;
}

void SpinUI::SetFreeSpinValue() {
    numberFreeSpin = Prefs::SAVEFREESPIN();
    const bool free = numberFreeSpin > 0;
    if (auto* t = adsText.Get()) t->SetText(free ? "FREE" : "SPIN");
    if (auto* t = freeSpinText.Get()) {
        // The whole label is hidden at zero, so "(0)" is not shown.
        t->gameObject().SetActive(free);
        if (free) t->SetText(engine::text::Joined({"(", std::to_string(numberFreeSpin), ")"}));
    }
    SetActive(adsIcon, !free);
    if (free)
        if (auto* label = timeDayli.Get()) label->gameObject().SetActive(false);
}

void SpinUI::BtnFree() {
    if (isSpinning || !SegmentsValid()) return;
    // Read afresh: the daily reward or the countdown may have changed it since the display.
    numberFreeSpin = Prefs::SAVEFREESPIN();
    if (numberFreeSpin > 0) {
        // Spent before BtnSpin runs, because BtnSpin reads the count that is left: 1 becomes 0 and
        // starts the countdown, 2 becomes 1 and does not.
        Prefs::AddSAVEFREESPIN(-1);
        SetFreeSpinValue();
        BtnSpin();
        return;
    }
    // The ad may outlast this screen, so the callback holds a weak handle and does nothing once
    // the screen is gone.
    engine::Weak<SpinUI> self(this);
    ShowRewarded([self](bool earned) {
        SpinUI* spin = self.Get();
        if (!spin) return;
        Click();
        if (earned) spin->OnSpinAd();
    });
}

void SpinUI::OnSpinAd() {
    // Asked again here because another spin may have begun between the press and the end of the
    // ad.
    if (isSpinning) return;
    DrawPrize();
    SpintheWhell(timeRotate);
    LogAnalytics(world(), PreConsts::FB_SPIN_REWARD);
}

void SpinUI::BtnSpin() {
    if (isSpinning || !SegmentsValid()) return;
    LogAnalytics(world(), PreConsts::FB_SPIN_FREE);
    Click();
    if (Prefs::SAVEFREESPIN() == 0) {
        Prefs::SetSAVETIMESPINUI(timeTotalSpin);
        if (Gamemanager* manager = Gamemanager::ins.Get()) manager->TimeSpin();
    }
    DrawPrize();
    SpintheWhell(timeRotate);
}

void SpinUI::DoSpin() {
    if (isSpinning || !SegmentsValid()) return;
    DrawPrize();
    SpintheWhell(timeRotate);
}

void SpinUI::DrawPrize() {
    NumberSegments();
    Gamemanager* manager = Gamemanager::ins.Get();
    // With no manager to pick, the draw settles on the first segment.
    itemNumber = manager ? manager->CustomRandom(SPIN_WEIGHTS) : 0;
}

void SpinUI::SpintheWhell(int) {
    // Both guards stand before isSpinning is set, so a refused spin leaves the buttons usable and
    // pays nothing.
    WARN_RETURN_IF(itemNumber < 0 || itemNumber >= static_cast<int>(InfoOfGift.size()),
                   "SpinUI: no segment " + std::to_string(itemNumber) + " to spin to");
    engine::GameObject* wheel = spinningColumn.Get();
    WARN_RETURN_IF(!wheel, "SpinUI: no wheel to turn");
    isSpinning = true;
    if (auto* b = btnVideo.Get()) b->SetInteractable(false);
    if (auto* b = btnExit.Get()) b->SetInteractable(false);
    PlaySound(PreConsts::SOUND_SPIN);
    const int id = InfoOfGift[static_cast<std::size_t>(itemNumber)].id;
    const int r = world().random.Range(5, 15);
    // Index 2 has id 3, so with r = 10 the target is 45 * 3 + 25 - 1800 + 10 = -1630 degrees, the
    // same resting place as 170. The random part varies the stop, and 25 + r stays between 30 and
    // 40, less than one segment of 45.
    const float angle = static_cast<float>(angleOfoneGift * id + 25 - 360 * timeRotate + r);
    engine::Weak<SpinUI> self(this);
    // FastBeyond360 keeps the whole turns in the angle; a shortest-way rotation would drop them.
    engine::tween::LocalRotate(wheel->transform(), {0, 0, angle}, static_cast<float>(timeRotate),
                               engine::tween::RotateMode::FastBeyond360)
        .SetEase(engine::tween::Ease::OutQuad)
        .OnComplete([self] {
            if (SpinUI* spin = self.Get()) spin->OnSpinEnd();
        });
}

void SpinUI::OnSpinEnd() {
    StopSound(PreConsts::SOUND_SPIN);
    PlaySound(PreConsts::SOUND_COLLECTSPIN);
    if (auto* b = btnVideo.Get()) b->SetInteractable(true);
    isSpinning = false;
    if (auto* b = btnExit.Get()) b->SetInteractable(true);
    SetActive(fXSpin, true);
    if (engine::GameObject* burst = prizeBurst.Get())
        for (auto* layer : burst->GetComponents<engine::visual::ParticleSystem>()) layer->Play(false);
    // Shown before the prize is known to need it; the skin and gift box cases hide it again, since
    // they have no amount to print.
    if (auto* t = txtGift.Get()) t->gameObject().SetActive(true);
    const valueGift& prize = InfoOfGift[static_cast<std::size_t>(itemNumber)];
    switch (prize.typeGift) {
    case TypeGift::COIN:
        ShowPrize(prize.spriteGift, engine::Color::White());
        if (auto* t = txtGift.Get()) t->SetText(std::to_string(prize.Amount));
        Prefs::AddSAVEMONEY(prize.Amount);
        UpdateLevelAndMoney();
        break;
    case TypeGift::SKIN:
        if (auto* t = txtGift.Get()) t->gameObject().SetActive(false);
        PaySkin();
        break;
    case TypeGift::GIFTBOX:
        if (auto* t = txtGift.Get()) t->gameObject().SetActive(false);
        ShowPrize(prize.spriteGift, engine::Color::White());
        break;
    }
    if (engine::GameObject* fx = fXSpin.Get()) {
        auto& tweens = engine::tween::Tweens(world());
        tweens.KillTarget(fx); // a new prize restarts the five seconds
        engine::Weak<SpinUI> self(this);
        // Passing fx as the target is what lets KillTarget find this call when the next prize
        // comes.
        tweens.DelayedCall(
            5.0f,
            [self] {
                if (SpinUI* spin = self.Get()) spin->HideFXSpin();
            },
            fx);
    }
}

void SpinUI::PaySkin() {
    std::vector<DataSkin>* table = SceneSkins();
    // Skin 0 is everyone's: with no other skin there is nothing to win.
    WARN_RETURN_IF(!table || table->size() < 2, "SpinUI: a skin prize with no skin to give; it pays nothing");
    std::vector<int> locked;
    Gamemanager::ins->AddSkin(locked);
    // An empty list leaves nothing to draw from, so the table's second entry is paid instead; the
    // size check above guarantees that it exists.
    const int id =
        locked.empty()
            ? (*table)[1].id
            : locked[static_cast<std::size_t>(world().random.Range(0, static_cast<int>(locked.size())))];
    Prefs::SETHAVESKIN(id, true);
    Prefs::SetSAVESKINCURRENT(id);
    MarkWorn(*table, id);
    if (const DataSkin* skin = SkinOf(*table, id))
        ShowPrize(skin->imgSkin, skin->material ? skin->material->color() : engine::Color::White());
}

void SpinUI::ShowPrize(const std::string& sprite, engine::Color tint) {
    if (auto* image = imgGift.Get()) {
        image->sprite = sprite;
        // Set for each picture, so the colour of a skin won earlier does not stay on the next
        // coins.
        image->SetColor(tint);
    }
}

void SpinUI::HideFXSpin() {
    SetActive(fXSpin, false);
}

void SpinUI::BtnExit() {
    Click();
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::HomeUI);
}

} // namespace tenfold
