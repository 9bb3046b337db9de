#pragma once
// The hide and seek panel of the in-game screen: how many hiders are left (the player
// counts) and the countdown as mm:ss, which flicks once at 00:10.
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tenfold {

class HideAndSeekGameUI final : public engine::Component {
public:
    engine::Weak<engine::ui::Text> enemyLeftText;
    engine::Weak<engine::ui::Text> timeText;
    engine::Weak<engine::anim::Animator> timerAnimator;

    // The panel on the scene's in-game screen; none without one.
    static HideAndSeekGameUI* Find();

    void SetEnemyLeft(int numberEnemyLeft);
    void SetTime(int time);
    void SetActiveTimeText(bool active);

    // "01:30" for 90; minutes pad below 600 s, seconds at 9 or less.
    static std::string ClockText(int time);
};

} // namespace tenfold
