#pragma once
// The rating request of the win flow: one to four stars thank the player and close; five
// stars lead to the game's page in the device's app store, and the request stops for good.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "shell/reward_screens.h"

namespace tenfold {

class PopUpRate final : public PopUpRateBase {
public:
    engine::Weak<engine::ui::Button> OkButton;
    engine::Weak<engine::ui::Button> RateUsButton;
    std::vector<engine::Weak<engine::ui::Button>> listLowerStarButton; // one to four stars
    engine::Weak<engine::ui::Button> FiveStarButton;
    std::vector<engine::Weak<engine::GameObject>> listLightStar; // first star first

    void Show(bool active) override;
    // Lights star i (from 0) for every i up to `count`.
    void SetLightStar(int count);
    void ChooseLowerStars(int index);
    void ChooseFiveStars();
    void OnOk();
    void OnRateUs();

protected:
    void Start() override;
};

// "market://details?id=" followed by the package identifier.
std::string StoreLink(std::string_view packageId);

} // namespace tenfold
