/*
 * Drives a booster button during play. Init names the booster and wires the click, while OnEnable
 * subscribes once and brings the button up to date each time it is shown. A click takes a free
 * booster or falls back to a rewarded ad, and both routes go through the shared BoosterSwitch.
 * Clicks and ad rewards are ignored once the level is decided.
 */
#include "boosters/booster_button.h"

#include "boosters/booster_icons.h"
#include "boosters/booster_switch.h"
#include "boosters/free_boosters.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "shell/gamemanager.h"
#include "shell/prefs.h"
#include "shell/shell_ads.h"
#include "shell/shell_services.h"

namespace tenfold {

void BoosterButton::Init(BoosterName booster, int level) {
    boosterName = booster;
    levelID = level;
    GetNumberFreeBooster();
    if (!thisButton) thisButton = GetComponent<engine::ui::Button>();
    if (auto* b = thisButton.Get()) {
        // Removing first keeps a single listener when Init runs again, so one click cannot spend
        // two free boosters.
        b->onClick.RemoveListener(this, &BoosterButton::OnButtonClick);
        b->onClick.AddListener(this, &BoosterButton::OnButtonClick);
    }
    if (auto* icon = image.Get()) icon->sprite = IconOf(listIcon, booster);
    // Set before HideIfOn, which does nothing until this flag is true.
    initialised_ = true;
    HideIfOn();
}

void BoosterButton::HideIfOn() {
    // Before Init, boosterName still holds its default SHIELD, so without the flag an unnamed
    // button would vanish whenever the shield was on.
    if (initialised_ && BoosterSwitch::In(world()).IsOn(boosterName)) gameObject().SetActive(false);
}

void BoosterButton::OnEnable() {
    // Enabling can happen many times but the subscription lasts until OnDestroy, so the flag
    // prevents a second registration.
    if (!subscribed_) {
        Observer::Instance().AddObserver(ObserverKey::Booster, this, &BoosterButton::OnBoosterNotified);
        subscribed_ = true;
    }
    // Switched on from the home screen while this bar was hidden.
    HideIfOn();
    GetNumberFreeBooster();
}

void BoosterButton::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &BoosterButton::OnBoosterNotified);
}

void BoosterButton::OnBoosterNotified() {
    GetNumberFreeBooster();
}

void BoosterButton::GetNumberFreeBooster() {
    // A hidden button keeps its old count; OnEnable reads it afresh when the button returns. The
    // same check ends the refresh when HideIfOn has just switched the button off.
    if (!gameObject().activeInHierarchy()) return;
    numberFreeBooster = FreeBoosters();
    const bool free = numberFreeBooster > 0;
    if (auto* badge = adsImage.Get()) badge->SetActive(!free);
    if (auto* t = freeBoosterText.Get()) {
        t->gameObject().SetActive(free);
        if (free) t->SetText(engine::text::Joined({"(", std::to_string(numberFreeBooster), ")"}));
    }
}

// With no game manager present the level counts as undecided, so clicks go through.
static bool LevelDecided() {
    Gamemanager* manager = Gamemanager::ins.Get();
    return manager && manager->gameOver;
}

void BoosterButton::OnButtonClick() {
    // After the result an ad would buy nothing.
    if (LevelDecided()) return;
    BoosterSwitch& boosters = BoosterSwitch::In(world());
    if (boosters.IsOn(boosterName)) return;
    if (TakeFreeBooster()) {
        boosters.SwitchOn(boosterName);
        GetNumberFreeBooster();
        return;
    }
    engine::Weak<BoosterButton> self(this);
    ShowRewarded([self](bool earned) {
        if (BoosterButton* button = self.Get(); button && earned) button->OnAdWatched();
    });
}

void BoosterButton::OnAdWatched() {
    // Checked again because the level may end, or the booster go on another way, while the ad
    // plays; then nothing is switched on or logged.
    if (LevelDecided() || !BoosterSwitch::In(world()).SwitchOn(boosterName)) return;
    LogAnalytics(world(), AdRewardBoosterEvent(boosterName, false, levelID, Prefs::SAVELEVELSHOW()));
}

} // namespace tenfold
