#pragma once
// The player's hider: the shared player motion, caught when a seeker touches it. Caught, it
// cries out and dies, which loses the match; with the flash booster it escapes the first
// catch instead, jumping 3 to 5 m towards the map's centre lines on each axis. Boosters:
// speed doubles its pace, flash gives the one escape; each counts once.
#include <any>

#include "engine/scene/game_object.h"
#include "fighters/player_fighter.h"
#include "fighters/punchable.h"

namespace tenfold {

class HideAndSeekCharacter final : public PlayerFighter, public Punchable {
public:
    bool haveBoost = false;        // the flash is on and not yet spent
    float minFlashDistance = 3.0f; // metres per axis
    float maxflashDistance = 5.0f;

    HideAndSeekCharacter();

    void Die();
    void SetCharacterPosition(engine::Vector3 position);

    Kind punchableKind() const override { return Kind::HideAndSeekCharacter; }
    void BePunched() override { PlayerFighter::BePunched(); }

protected:
    void OnBooster(const std::any& data) override;

private:
    void Flash();
    bool speedBoosted_ = false;
    bool flashBoosted_ = false;
};

} // namespace tenfold
