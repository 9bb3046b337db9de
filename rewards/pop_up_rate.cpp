/*
 * Drives the rating request. Picking a star lights the row up to it and decides which of two
 * buttons shows: OK for the lower stars, the store button for all five. Either one closes the
 * pop-up, but only the store button saves the flag and opens the store page.
 */
#include "rewards/pop_up_rate.h"

#include <string>

#include "engine/scene/world.h"
#include "engine/services/platform_services.h"
#include "rewards/reward_sounds.h"
#include "shell/prefs.h"

namespace tenfold {

std::string StoreLink(std::string_view packageId) {
    return "market://details?id=" + std::string(packageId);
}

static void SetButton(const engine::Weak<engine::ui::Button>& button, bool visible) {
    if (auto* b = button.Get()) b->gameObject().SetActive(visible);
}

void PopUpRate::Start() {
    // Each listener carries its list position, so ChooseLowerStars gets 0 for one star and 3 for
    // four.
    for (std::size_t i = 0; i < listLowerStarButton.size(); ++i)
        if (auto* b = listLowerStarButton[i].Get())
            b->onClick.AddListener(this, &PopUpRate::ChooseLowerStars, static_cast<int>(i));
    if (auto* b = FiveStarButton.Get()) b->onClick.AddListener(this, &PopUpRate::ChooseFiveStars);
    if (auto* b = OkButton.Get()) b->onClick.AddListener(this, &PopUpRate::OnOk);
    if (auto* b = RateUsButton.Get()) b->onClick.AddListener(this, &PopUpRate::OnRateUs);
}

void PopUpRate::Show(bool active) {
    gameObject().SetActive(active);
    if (!active) return;
    // Nothing chosen yet: no star lit, and OK lets the player decline.
    SetLightStar(-1);
    SetButton(OkButton, true);
    SetButton(RateUsButton, false);
}

// `count` is an index, not a number of stars: 2 lights three stars, -1 lights none.
void PopUpRate::SetLightStar(int count) {
    for (std::size_t i = 0; i < listLightStar.size(); ++i)
        if (auto* star = listLightStar[i].Get()) star->SetActive(count >= static_cast<int>(i));
}

void PopUpRate::ChooseLowerStars(int index) {
    Click();
    SetLightStar(index);
    SetButton(OkButton, true);
    SetButton(RateUsButton, false);
}

void PopUpRate::ChooseFiveStars() {
    Click();
    SetLightStar(static_cast<int>(listLightStar.size()) - 1);
    SetButton(OkButton, false);
    SetButton(RateUsButton, true);
}

void PopUpRate::OnOk() {
    Click();
    Show(false); // nothing stored: the request comes again
}

void PopUpRate::OnRateUs() {
    Click();
    Show(false);
    // Saved before the store link is opened, and without waiting for any result from it.
    Prefs::SetSAVERATE5STAR(true);
    auto& device = world().System<engine::services::PlatformServices>().device();
    device.OpenURL(StoreLink(device.packageId()));
}

} // namespace tenfold
