#pragma once
// The booster offer shown with the home screen: one card per booster of this scene's
// minigame, and the matching buttons of the in-game bar. Whichever way a booster goes on,
// its in-game button goes away.
#include <vector>

#include "boosters/booster.h"
#include "boosters/booster_name.h"
#include "boosters/booster_ui.h"
#include "engine/scene/game_object.h"
#include "framework/object_template.h"
#include "shell/booster_hooks.h"

namespace tenfold {

class PopUpBooster final : public BoosterOfferBase {
public:
    ObjectTemplateRef boosterTemplate; // one Booster card
    engine::Weak<engine::GameObject> boosterParent;
    std::vector<engine::Weak<Booster>> boosterList;
    engine::Weak<BoosterUI> boosterUI; // the in-game bar of the same scene; may be empty
    float cardSpacing = 440;           // canvas units between card centres

    // Once per scene; a second call is refused.
    void Init(Stages stage) override;
    void AddBooster(BoosterName booster, int levelID);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBoosterNotified(const std::any& data);
    bool initialised_ = false;
};

} // namespace tenfold
