#pragma once
// A weapon lying on the ground. It bobs between 0.3 and 0.5 high, goes back to its pool
// `survivalTime` seconds after it appeared, and swaps weapons with the first live fighter
// that walks into it: the fighter's old weapon drops 0.75 behind it and it takes this one.
#include <array>

#include "engine/scene/game_object.h"
#include "framework/item_pool_manager.h"
#include "minigames/survival/survival_names.h"

namespace engine::physics {
class Collider;
}

namespace tenfold {

class SurvivalGameItem final : public ItemPool {
public:
    AblityType type = AblityType::Knife;
    std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT> weapon; // one model per kind
    int currentDir = -1;                                               // the next bobbing leg: up when -1
    float survivalTime = 7.0f;                                         // seconds on the ground
    engine::SequenceHandle corReturnToPull;

    void SetType(AblityType kind);
    void PrepareToUse() override { taken_ = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    void Bob();
    void Taken();
    engine::Sequence Lifetime();
    bool taken_ = false; // two fighters in one step: only the first takes it
};

} // namespace tenfold
