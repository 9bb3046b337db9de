#pragma once
// The screen switcher of a level scene. At creation it decides whether the daily reward is
// due and opens the daily pop-up or the home screen; afterwards every screen change goes
// through ShowUI. It also holds the scene's "result decided" latch: the first of a win or
// a loss decides the level, and every later attempt is refused.
#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "shell/enums.h"

namespace tenfold {

class HomeUI;
class GamePlayUI;
class WinUI;
class LoseUI;
class SpinUIBase;
class UIControl;
class PopUpDailyBase;

class UIManager final : public engine::Component {
public:
    static engine::Weak<UIManager> ins;

    engine::Weak<HomeUI> homeUI;
    engine::Weak<GamePlayUI> gamePlay;
    engine::Weak<WinUI> winUI;
    engine::Weak<LoseUI> loseUI;
    engine::Weak<SpinUIBase> spinUI;         // may be empty
    engine::Weak<UIControl> shopSkinUI;      // may be empty
    engine::Weak<PopUpDailyBase> popUpDaily; // may be empty

    std::string lastTimeString;         // the stored claim time, as read at creation
    engine::text::DateTime currentTime; // local time at creation
    int lastNumberDaily = 0;
    bool claimToday = true; // the daily reward has been taken today

    // Shows exactly the screens of `menu` and hides the others.
    void ShowUI(MenuUI menu);
    // Whether the scene has the screen that `menu` opens (the in-game values need none of their own).
    bool HasScreen(MenuUI menu) const;
    // The value last given to ShowUI.
    MenuUI shown() const { return shown_; }

    // True for the first caller only; later ones get false and a warning naming `by`.
    bool DecideResult(std::string_view by);
    bool resultDecided() const { return resultDecided_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenFirstScreen();
    MenuUI shown_ = MenuUI::None;
    bool resultDecided_ = false;
};

} // namespace tenfold
