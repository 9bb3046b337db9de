#pragma once
// The in-game booster bar: one small button per booster of this level's offer. The in-game
// screen shows its visible part when play begins; it hides itself once the level is decided.
#include <map>

#include "boosters/booster_button.h"
#include "boosters/booster_name.h"
#include "engine/scene/game_object.h"
#include "framework/object_template.h"
#include "shell/booster_hooks.h"

namespace tenfold {

class BoosterUI final : public BoosterBarBase {
public:
    ObjectTemplateRef boosterTemplate; // one BoosterButton
    engine::Weak<engine::GameObject> boosterParent;
    engine::Weak<engine::GameObject> main; // the visible part
    std::map<BoosterName, engine::Weak<BoosterButton>> boosterList;
    float buttonSpacing = 190; // canvas units between button centres, the first on top

    void AddBooster(BoosterName booster, int levelID);
    void HideBooster(BoosterName booster);
    void ShowMain(bool active) override;

protected:
    void Update() override;
};

} // namespace tenfold
