#pragma once
// The plate jumping match: the grid and the screens by the level counter, the bots standing
// on their plates at "ReadyGame", and from "StartGame" the rounds: pictures flash on the
// plates, the three screens show the target while everybody runs, every plate with another
// picture vanishes, and the grid comes back. The player wins by outlasting the rounds or
// every bot, and loses by falling.
//
// Subscribes to "Victory", "GameOver", "EnemyDead", "StartGame", "ReadyGame" and "Booster"
// from creation to destruction.
#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "minigames/plate_jumping/jumping_game_character.h"
#include "minigames/plate_jumping/jumping_game_enemy.h"
#include "minigames/plate_jumping/jumping_game_textures.h"
#include "minigames/plate_jumping/jumping_game_ui.h"
#include "minigames/plate_jumping/jumping_level.h"
#include "minigames/plate_jumping/plates_manager.h"
#include "minigames/plate_jumping/screen_controller.h"
#include "shell/pop_effect.h"

namespace tenfold {

class JumpingGameManager final : public engine::Component {
public:
    engine::Weak<PlatesManager> platesManager;
    std::vector<engine::Weak<ScreenController>> screenControllers; // three
    engine::Weak<JumpingGameCharacter> character;
    std::function<void(engine::GameObject&)> enemyTemplate; // a bot's parts and looks
    engine::Weak<JumpingGameTextures> jumpingGameTextures;
    engine::Weak<JumpingGameUI> jumpingGameUI; // found on first use when empty
    engine::Weak<PopEffect> popEffect;
    std::vector<engine::Weak<JumpingGameEnemy>> listEnemy; // living bots

    bool readyState = true;
    bool isCompleteGame = false;
    int numberRounds = 5;
    int rememberTime = 3; // flashes a round
    int flickTime = 2;    // seconds a flash shows, and of blank after it
    int questionTime = 5;
    int resultTime = 3;
    int waitingForNextRoundTime = 3;
    int result = 0;
    JumpingLevel level;
    bool haveBoost = false;
    int numberEnemySpawn = 12;
    float enemyDistance = 1.0f;
    int characterSpawnPlate = 0;
    int characterSpawnIndexInPlate = 0;

    void PlayGame();
    void Pause();
    void Continue();
    void PrepareGame(int round);
    void RememberForEnemy();
    void TurnAllEnemiesToAPlate();
    void TurnAllEnemiesToFreeRunning();

    void ReadyGame(const std::any& data);
    void StartGame(const std::any& data);
    void OnBooster(const std::any& data);
    void OnEnemyDead(const std::any& data);
    void Victory(const std::any& data);
    void GameOver(const std::any& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SpawnEnemies();
    void SetActiveScreens(bool active);
    JumpingGameUI* Panel();
    engine::Sequence Rounds();
    engine::Sequence VictoryAfterLastBot();
    bool PlayerStanding();
    engine::SequenceHandle rounds_;
};

} // namespace tenfold
