/*
 * Fills the in-game bar with one button per booster and hides buttons or the whole bar again.
 * AddBooster instantiates the template, places the button by the number already listed, then
 * initialises and records it.
 */
#include "boosters/booster_ui.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "shell/gamemanager.h"

namespace tenfold {

void BoosterUI::AddBooster(BoosterName booster, int levelID) {
    WARN_RETURN_IF(!boosterTemplate || !boosterTemplate->build, "BoosterUI: no button template");
    WARN_RETURN_IF(boosterList.contains(booster),
                   "BoosterUI: the bar has a button for " + std::string(BoosterIdentifier(booster)));
    engine::GameObject* parent = boosterParent ? boosterParent.Get() : &gameObject();
    engine::GameObject* go =
        world().Instantiate(boosterTemplate->build, std::string(BoosterIdentifier(booster)), {}, {}, parent);
    auto* button = go->GetComponent<BoosterButton>();
    if (!button) {
        engine::Log::Warning("BoosterUI: the button template has no BoosterButton");
        world().Destroy(go);
        return;
    }
    // With the default spacing of 190 the first button is at y 95, the second at -95 and a third
    // would be at -285. The size must be read before this button is recorded below.
    if (auto* rect = go->GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({0, buttonSpacing * (0.5f - static_cast<float>(boosterList.size()))});
    button->Init(booster, levelID);
    boosterList[booster] = button;
}

// The entry stays in boosterList, so the other buttons keep their places and a second AddBooster
// for this booster is still refused.
void BoosterUI::HideBooster(BoosterName booster) {
    auto found = boosterList.find(booster);
    if (found == boosterList.end()) return;
    if (BoosterButton* button = found->second.Get()) button->gameObject().SetActive(false);
}

void BoosterUI::ShowMain(bool active) {
    if (auto* m = main.Get()) m->SetActive(active);
}

void BoosterUI::Update() {
    // Once the level is decided the bar goes: an ad watched now would buy nothing.
    Gamemanager* manager = Gamemanager::ins.Get();
    if (manager && manager->gameOver) ShowMain(false);
}

} // namespace tenfold
