#pragma once
// The plate jumping panel of the in-game screen: how many jumpers are left (the bots and
// the player) and which round is on. Counts a bot off on "EnemyDead", from creation to
// destruction.
#include <any>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tenfold {

class JumpingGameUI final : public engine::Component {
public:
    engine::Weak<engine::ui::Text> numberEnemyLeftText;
    engine::Weak<engine::ui::Text> roundText;
    int numberEnemyLeft = 0;

    void SetActiveInGameUI(bool active);
    // `number` bots and the player.
    void SetNumberEnemyLeft(int number);
    void OnEnemyDead(const std::any& data);
    void SetRoundText(int round);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLeft();
};

} // namespace tenfold
