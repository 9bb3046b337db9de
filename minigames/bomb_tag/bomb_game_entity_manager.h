#pragma once
// The fighters of the match: spawns the bots through the roster, deals bombs by index (a bot,
// or the player past the last bot), and each physics step chooses every bot's target: the
// nearest bot without a bomb, or the player when it is nearer still and free to take one.
#include "engine/scene/game_object.h"

namespace tenfold {

class BombGameCharacter;
class BombGameEnemies;

class BombGameEntityManager final : public engine::Component {
public:
    engine::Weak<BombGameEnemies> enemies;
    engine::Weak<BombGameCharacter> character;

    void Spawn(int numberEnemySpawn, bool readyState);
    // Bot `index` below the bot count, else the player, gets a fresh bomb.
    void GiveBomb(int index);
    int NumberEnemyRemaining() const;

protected:
    void FixedUpdate() override;
};

} // namespace tenfold
