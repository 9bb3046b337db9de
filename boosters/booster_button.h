#pragma once
// A small button of the in-game booster bar: switches its booster on during play for a
// free booster or, with none left, for a rewarded ad. It hides itself once its booster is
// on, whichever way that happened.
#include <string>
#include <vector>

#include "boosters/booster_name.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tenfold {

class BoosterButton final : public engine::Component {
public:
    engine::Weak<engine::ui::Button> thisButton; // the button on this object, found on first use
    engine::Weak<engine::ui::Image> buttonImage;
    engine::Weak<engine::ui::Image> image; // the icon
    std::vector<std::string> listIcon;     // icons by BoosterName value
    engine::Weak<engine::GameObject> adsImage;
    engine::Weak<engine::ui::Text> freeBoosterText; // "(n)"
    int numberFreeBooster = 0;
    BoosterName boosterName = BoosterName::SHIELD;
    int levelID = 0;

    void Init(BoosterName booster, int level);
    // Only while the button is on screen: the count, or the ad badge when there is none.
    void GetNumberFreeBooster();
    void OnButtonClick();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnBoosterNotified();
    void OnAdWatched();
    void HideIfOn();
    bool subscribed_ = false;
    bool initialised_ = false; // Init has named the booster
};

} // namespace tenfold
