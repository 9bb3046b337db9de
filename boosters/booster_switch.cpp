/*
 * Keeps the set of boosters that are on in the active level and announces each new one on the
 * event bus. In finds or creates the scene's switch, and SwitchOn tests the range, then the bit,
 * before it records and notifies.
 */
#include "boosters/booster_switch.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/observer.h"

namespace tenfold {

BoosterSwitch& BoosterSwitch::In(engine::World& world) {
    const engine::Scene* active = world.scenes.activeScene();
    BoosterSwitch* found = nullptr;
    // Only the active scene's: an outgoing level's switch may still wait for destruction.
    world.ForEachObject([&](engine::GameObject& go) {
        if (found || go.IsDestroyed() || go.scene() != active) return;
        found = go.GetComponent<BoosterSwitch>();
    });
    if (found) return *found;
    return *world.CreateObject("BoosterSwitch")->AddComponent<BoosterSwitch>();
}

static bool InRange(BoosterName booster) {
    const auto index = static_cast<int>(booster);
    return index >= 0 && index < BOOSTER_COUNT;
}

// The range test must come first, as std::bitset::test throws for an index beyond its size.
bool BoosterSwitch::IsOn(BoosterName booster) const {
    return InRange(booster) && on_.test(static_cast<std::size_t>(booster));
}

bool BoosterSwitch::SwitchOn(BoosterName booster) {
    WARN_RETURN_VALUE_IF(!InRange(booster), false,
                         "BoosterSwitch: " + std::to_string(static_cast<int>(booster)) + " names no booster");
    WARN_RETURN_VALUE_IF(IsOn(booster), false,
                         "BoosterSwitch: " + std::string(BoosterIdentifier(booster)) +
                             " is already on in this level");
    // The bit is set before observers run, so one that asks IsOn gets true and one that calls
    // SwitchOn again is refused.
    on_.set(static_cast<std::size_t>(booster));
    Observer::Instance().Notify(ObserverKey::Booster, booster);
    return true;
}

} // namespace tenfold
