#pragma once
// What the win and lose screens share: the one result a scene decides, the level name that
// ends their analytics events, and two choice buttons of which only one is ever taken.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "shell/ui_control.h"

namespace tenfold {

class ResultUI : public UIControl {
protected:
    // Claims this scene's result for `by` ("WinUI.Win") and calls `open` after `delay`
    // seconds under the invoke name `method`. In a scene without a screen switcher, or once
    // the result is decided, nothing opens.
    void DecideResult(std::string_view by, std::string method, float delay, std::function<void()> open);
    // The same, except in practice, where after `delay` the scene goes back to the game
    // chooser instead of opening a screen; `won` says which result it was.
    void DecideResultOrPractice(std::string_view by, std::string method, float delay, bool won,
                                std::function<void()> open);
    // Logs `prefix` with the day shown and the minigame's level name, e.g. "…_3_Green_Red".
    void LogLevelEvent(const char* prefix);

    // The two choice buttons of the screen; either may be empty.
    virtual std::array<engine::ui::Button*, 2> ChoiceButtons() = 0;
    // Taps on the two choice buttons call `first` and `second` of `screen`.
    template <class Screen>
    void ListenToChoices(Screen* screen, void (Screen::*first)(), void (Screen::*second)()) {
        const auto buttons = ChoiceButtons();
        if (buttons[0]) buttons[0]->onClick.AddListener(screen, first);
        if (buttons[1]) buttons[1]->onClick.AddListener(screen, second);
    }
    bool ChoiceTaken() const { return choiceTaken_; }
    // Clicks for a choice button; false, silently, once a choice has been taken.
    bool ClickChoice();
    // Both buttons go dead at once: a second tap in the frames before the load pays again.
    void TakeChoice();

private:
    void EndPractice(bool won);

    bool choiceTaken_ = false;
};

} // namespace tenfold
