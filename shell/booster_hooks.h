#pragma once
// The booster offer of the home screen and the in-game booster bar, as the shell drives
// them. The boosters subsystem implements both; a scene without them simply has none.
#include "engine/scene/component.h"
#include "shell/enums.h"

namespace tenfold {

class BoosterOfferBase : public engine::Component {
public:
    // Builds the offer of this scene's minigame; once per scene.
    virtual void Init(Stages stage) = 0;
    virtual void Show(bool active) { gameObject().SetActive(active); }
};

class BoosterBarBase : public engine::Component {
public:
    // Shows or hides the bar's visible part.
    virtual void ShowMain(bool active) = 0;
};

} // namespace tenfold
