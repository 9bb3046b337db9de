#pragma once
// Which boosters are on in this level, and the one way to switch one on. Switching on
// notifies the event bus's "Booster" topic with the booster's `BoosterName`; a booster goes
// on once per level, so a second switch-on (a late ad reward, the card and the bar both)
// is refused and no minigame applies its effect twice.
//
// One per level scene, made in it on first use; it goes with the scene, so every level
// starts with no booster on.
#include <bitset>

#include "boosters/booster_name.h"
#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace tenfold {

class BoosterSwitch final : public engine::Component {
public:
    // The switch of the active scene, made there when it has none yet.
    static BoosterSwitch& In(engine::World& world);

    bool IsOn(BoosterName booster) const;
    // Records the booster as on and notifies "Booster"; false, with nothing notified, when
    // it is on already or is no booster at all.
    bool SwitchOn(BoosterName booster);

private:
    std::bitset<BOOSTER_COUNT> on_;
};

} // namespace tenfold
