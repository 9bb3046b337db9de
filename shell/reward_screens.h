#pragma once
// The reward screens the shell switches to but does not build: the lucky wheel, the daily
// reward and the rating request. The rewards subsystem implements them; the switcher's
// references to them may be empty.
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "shell/ui_control.h"

namespace tenfold {

// The lucky wheel screen.
class SpinUIBase : public UIControl {
public:
    engine::Weak<engine::ui::Text> timeDayli; // the free-spin countdown label
    // Refreshes the free-spin count shown on the spin button.
    virtual void SetFreeSpinValue() {}
};

// The daily reward pop-up.
class PopUpDailyBase : public engine::Component {
public:
    int day = 1; // day of the cycle offered, 1..7
    engine::text::DateTime openPopUpTime;

    // Called on every screen change: shows or hides the pop-up and marks its tiles.
    virtual void Show(bool active) { gameObject().SetActive(active); }
    void SetDay(int value) { day = value; }
    void SetOpenPopupTime(const engine::text::DateTime& value) { openPopUpTime = value; }
};

// The rating pop-up.
class PopUpRateBase : public engine::Component {
public:
    virtual void Show(bool active) { gameObject().SetActive(active); }
};

} // namespace tenfold
