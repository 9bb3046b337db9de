/*
 * Runs a booster card from set-up to equipped. SetBooster fills in the name and icon, while the
 * free count is read again at start, on enabling, after a free booster is spent and on a Booster
 * notification. A click spends a free booster if there is one and otherwise asks for a rewarded
 * ad; both ways end in AddBooster, where the shared BoosterSwitch decides whether anything
 * changed.
 */
#include "boosters/booster.h"

#include "boosters/booster_icons.h"
#include "boosters/booster_switch.h"
#include "boosters/free_boosters.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "framework/observer.h"
#include "shell/prefs.h"
#include "shell/shell_ads.h"
#include "shell/shell_services.h"

namespace tenfold {

// A handle that is unset or whose object is gone is skipped, so a card may leave parts unwired.
static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

void Booster::SetBooster(BoosterName booster, int level) {
    thisBooster = booster;
    levelID = level;
    if (auto* t = nameText.Get()) t->SetText(DisplayName(booster));
    if (auto* icon = iconImage.Get()) icon->sprite = IconOf(listIcon, booster);
}

void Booster::Start() {
    GetNumberFreeBooster();
    if (auto* b = adsButton.Get()) b->onClick.AddListener(this, &Booster::OnAdsButtonClick);
    // The card breathes so the offer catches the eye; the tween dies with the card.
    engine::tween::Scale(transform(), 1.02f, 0.5f).SetLoops(-1, engine::tween::LoopType::Yoyo);
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &Booster::OnBoosterNotified);
}

void Booster::OnEnable() {
    // The daily reward may have granted boosters while the card was hidden.
    GetNumberFreeBooster();
}

void Booster::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &Booster::OnBoosterNotified);
}

void Booster::OnBoosterNotified() {
    GetNumberFreeBooster();
}

// The badge and the count exclude each other: with 3 free boosters the text reads "(3)", the
// button FREE and the badge is hidden; with 0 the text is hidden, the badge shows and the button
// reads CLAIM.
void Booster::GetNumberFreeBooster() {
    numberFreeBooster = FreeBoosters();
    const bool free = numberFreeBooster > 0;
    SetActive(adsImage, !free);
    if (auto* t = freeBoosterText.Get()) {
        t->gameObject().SetActive(free);
        if (free) t->SetText(engine::text::Joined({"(", std::to_string(numberFreeBooster), ")"}));
    }
    if (auto* t = buttonText.Get()) t->SetText(free ? "FREE" : "CLAIM");
}

void Booster::OnAdsButtonClick() {
    // Must come before TakeFreeBooster, or a click on a booster already on would use up a free
    // one.
    if (BoosterSwitch::In(world()).IsOn(thisBooster)) return;
    if (TakeFreeBooster()) {
        AddBooster();
        GetNumberFreeBooster();
        return;
    }
    // The ad's answer can arrive after the card is destroyed, so the callback holds a weak handle
    // and checks it before use.
    engine::Weak<Booster> self(this);
    ShowRewarded([self](bool earned) {
        if (Booster* card = self.Get(); card && earned) card->OnAdWatched();
    });
}

void Booster::OnAdWatched() {
    // A reward that arrives after the booster went on another way pays for nothing.
    if (!AddBooster()) return;
    LogAnalytics(world(), AdRewardBoosterEvent(thisBooster, true, levelID, Prefs::SAVELEVELSHOW()));
}

bool Booster::AddBooster() {
    // When the switch refuses, the card's look is left as it was, and the false result keeps
    // OnAdWatched from logging the reward.
    if (!BoosterSwitch::In(world()).SwitchOn(thisBooster)) return false;
    SetActive(equippedObject, true);
    if (auto* b = adsButton.Get()) b->gameObject().SetActive(false);
    return true;
}

} // namespace tenfold
