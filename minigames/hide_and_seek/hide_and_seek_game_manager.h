#pragma once
// The hide and seek match: its hiders, seekers and countdown from the hide and seek counter,
// the opening (everybody spawned and standing, the panel), play (hiders wander, seekers
// patrol, the countdown runs and makes the seekers stronger each second), and the result:
// "Victory" at 00:00 or when the last bot hider is caught, "GameOver" when the player is.
// The first result counts; later ones are ignored.
#include <any>

#include "engine/scene/component.h"
#include "minigames/hide_and_seek/hide_and_seek_entity_manager.h"
#include "shell/pop_effect.h"

namespace tenfold {

class HideAndSeekGameManager final : public engine::Component {
public:
    engine::Weak<HideAndSeekEntityManager> hideAndSeekEntityManager;
    engine::Weak<PopEffect> popEffect;
    int totalTime = 60; // seconds before level scaling
    int currentTime = 0;
    bool readyState = true;
    bool isCompleteGame = false;
    int numberEnemySpawn = 8; // before level scaling
    int numberBossSpawn = 1;

    // The level scaling for hide and seek counter `a` (from 1).
    static void ScaleForLevel(int a, int& totalTime, int& numberEnemySpawn, int& numberBossSpawn);

    void ReadyGame(const std::any& data);
    void StartGame(const std::any& data);
    void Victory(const std::any& data);
    void GameOver(const std::any& data);
    void Play();
    void ChangeToPlayState();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence Countdown();
    bool started_ = false;
    engine::SequenceHandle countdown_;
};

} // namespace tenfold
