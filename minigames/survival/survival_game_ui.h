#pragma once
// The survival panel of the in-game screen: the fighters left (the player counts as one) and
// the player's kills, "KILL: " followed by the count.
#include <any>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tenfold {

class SurvivalGameUI final : public engine::Component {
public:
    engine::Weak<engine::ui::Text> numberEnemyLeftText;
    engine::Weak<engine::ui::Text> killCountText;
    int numberEnemyLeft = 0;
    int numberEnemyKilled = 0;

    // The panel of the scene's in-game screen; none before the shell is built.
    static SurvivalGameUI* Find();
    // `number` bots: number + 1 fighters left.
    void SetNumberEnemyLeft(int number);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEnemyDead(const std::any&);
    void OnPlayerHaveKill(const std::any&);
    void Show();
    bool subscribed_ = false;
};

} // namespace tenfold
