#pragma once
// A menu of five minigames, each opening its scene by name in place of this one.
#include <string_view>

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
}

namespace tenfold {

class ChooseGameScene final : public engine::Component {
public:
    engine::Weak<engine::ui::Button> survivalGame;
    engine::Weak<engine::ui::Button> bombGame;
    engine::Weak<engine::ui::Button> jumpingGame;
    engine::Weak<engine::ui::Button> hideAndSeekGame;
    engine::Weak<engine::ui::Button> marbleGame;

    void OnSurvivalClick() { Open("Survival Game"); }
    void OnBombClick() { Open("Bomb Game"); }
    void OnJumpingClick() { Open("Jumping Game"); }
    void OnHideAndSeekClick() { Open("HideAndSeek Game"); }
    void OnMarbleClick() { Open("Marble Game"); }

protected:
    void Awake() override;

private:
    // A scene missing from the build is logged and the menu stays.
    void Open(std::string_view scene);
};

} // namespace tenfold
