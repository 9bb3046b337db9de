#pragma once
// A fighter's bomb holder, on every fighter of bomb tag. It takes a bomb with a fuse, burns
// the fuse down each frame with its tick sounds, gives the bomb up on a hand-over, and
// explodes its fighter ("ActiveBomb" with the fighter's object) when the fuse runs out
// while the match is still open. Every take and give starts a second of cool-down in which
// it is not actionable.
#include "engine/scene/component.h"
#include "minigames/bomb_tag/bomb.h"

namespace tenfold {

class BombController final : public engine::Component {
public:
    engine::Weak<Bomb> bombObject;
    bool isHoldingBomb = false;
    bool actionable = true;
    float timeOffset = 1.0f; // seconds of cool-down
    float bombTime = 0.0f;   // seconds of fuse left
    float currentMaxBombTime = 10.0f;
    float defaultBombTime = 10.0f;
    bool isSlowBombTick = false;
    bool isFastBombTick = false;
    // Set by its fighter while dead: a dead fighter takes and gives nothing.
    bool fighterDead = false;

    void HoldBomb(bool isFlicking, float maxBombTime);
    void PassBomb();
    void ActiveBomb();
    void WaitingAction();
    bool isActionable() const { return actionable; }
    bool isHolding() const { return isHoldingBomb; }
    // Actionable, alive and holding as a hand-over needs it.
    bool CanTrade() const { return actionable && !fighterDead; }

    // The hand-over between two holders when their fighters touch: nothing unless both can
    // trade and exactly one holds a bomb; the receiver's fuse is the giver's less 3 s.
    static bool HandOver(BombController& a, BombController& b);

protected:
    void Update() override;

private:
    void Tick(bool fast);
    void ShowBomb(bool shown, bool isFlicking);
    engine::Sequence CoolDown();
    engine::SequenceHandle coolDown_;
};

} // namespace tenfold
