/*
 * Creates the offer's cards and, in the same loop, the matching buttons of the in-game bar. It
 * then listens on the event bus between Start and OnDestroy, and hides the bar's button for each
 * booster announced there.
 */
#include "boosters/pop_up_booster.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/observer.h"

namespace tenfold {

void PopUpBooster::Init(Stages stage) {
    WARN_RETURN_IF(initialised_, "PopUpBooster: the offer is already built in this scene");
    // Set before any card is made, so an Init that fails for want of a template still counts as
    // the one allowed call.
    initialised_ = true;
    const int levelID = static_cast<int>(stage);
    for (BoosterName booster : OfferedBoosters(stage)) {
        AddBooster(booster, levelID);
        if (auto* bar = boosterUI.Get()) bar->AddBooster(booster, levelID);
    }
}

void PopUpBooster::AddBooster(BoosterName booster, int levelID) {
    WARN_RETURN_IF(!boosterTemplate || !boosterTemplate->build, "PopUpBooster: no card template");
    engine::GameObject* parent = boosterParent ? boosterParent.Get() : &gameObject();
    engine::GameObject* go =
        world().Instantiate(boosterTemplate->build, std::string(BoosterIdentifier(booster)), {}, {}, parent);
    auto* card = go->GetComponent<Booster>();
    if (!card) {
        engine::Log::Warning("PopUpBooster: the card template has no Booster");
        world().Destroy(go);
        return;
    }
    // Two cards side by side about the centre.
    const float x = (static_cast<float>(boosterList.size()) - 0.5f) * cardSpacing;
    // The first card lands at (0 - 0.5) * 440 = -220 and the second at 220. A third would go to
    // 660, as the row is not centred again.
    if (auto* rect = go->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({x, 0});
    card->SetBooster(booster, levelID);
    boosterList.emplace_back(card);
}

void PopUpBooster::Start() {
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &PopUpBooster::OnBoosterNotified);
}

void PopUpBooster::OnDestroy() {
    // Must name the same key, object and method as the registration in Start.
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &PopUpBooster::OnBoosterNotified);
}

void PopUpBooster::OnBoosterNotified(const std::any& data) {
    auto booster = BoosterFromPayload(data);
    if (!booster) return;
    if (auto* bar = boosterUI.Get()) bar->HideBooster(*booster);
}

} // namespace tenfold
