#pragma once
// A card of the booster offer on the home screen: the booster's icon and name, and a
// button that switches it on for a free booster or, with none left, for a rewarded ad.
// Once on, the card shows itself as equipped and its button goes away.
#include <any>
#include <string>
#include <vector>

#include "boosters/booster_name.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tenfold {

class Booster final : public engine::Component {
public:
    engine::Weak<engine::ui::Image> bgImage;
    engine::Weak<engine::ui::Image> iconImage;
    engine::Weak<engine::ui::Text> nameText;
    engine::Weak<engine::ui::Button> adsButton;      // the switch-on button
    engine::Weak<engine::GameObject> equippedObject; // shown once the booster is on
    std::vector<std::string> listIcon;               // icons by BoosterName value
    engine::Weak<engine::GameObject> adsImage;       // the ad badge, shown with no free booster left
    engine::Weak<engine::ui::Text> freeBoosterText;  // "(n)"
    engine::Weak<engine::ui::Text> buttonText;       // "FREE" or "CLAIM"
    BoosterName thisBooster = BoosterName::SHIELD;
    int levelID = 0;           // the minigame's Stages value, for the analytics event
    int numberFreeBooster = 0; // the store's count at the last refresh

    void SetBooster(BoosterName booster, int level);
    BoosterName GetBoosterName() const { return thisBooster; }
    // Reads the free count and shows it, or the ad badge when there is none.
    void GetNumberFreeBooster();
    void OnAdsButtonClick();
    // Switches the booster on and shows the card equipped; false when it was on already.
    bool AddBooster();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnBoosterNotified();
    void OnAdWatched();
};

} // namespace tenfold
