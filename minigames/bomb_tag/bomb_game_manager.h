#pragma once
// The bomb tag match: the level's bots, bombs and clock from the bomb tag counter, the
// opening (bots spawned and standing, the bomb tag panel), the clock that deals the first
// bombs and counts down, the fresh deal after every explosion, and the result: "Victory" at
// 00:00 or from the roster, "GameOver" when the player explodes for good. Won and lost are
// final; the first of them counts.
//
// The scene's single instance (Existing()); subscribed to its topics from creation to
// destruction.
#include <any>

#include "engine/scene/game_object.h"
#include "framework/korva_singleton.h"
#include "minigames/bomb_tag/bomb_game_entity_manager.h"
#include "shell/pop_effect.h"

namespace tenfold {

class BombGameUI;

class BombGameManager final : public KorvaSingleton<BombGameManager> {
public:
    engine::Weak<BombGameEntityManager> bombGameEntityManager;
    engine::Weak<PopEffect> popEffect; // confetti of the win
    int totalTime = 60;                // seconds before level scaling
    int currentTime = 0;               // what the clock shows
    bool isVictory = false;
    bool isLose = false;
    bool readyState = true;
    int numberEnemySpawn = 6; // before level scaling
    int numberEnemyHoldBomb = 1;
    int remainingBomb = 0; // bombs that stay in play

    void ReadyGame(const std::any& data);
    void StartGame(const std::any& data);
    void Victory(const std::any& data);
    void GameOver(const std::any& data);
    // A fresh bomb for any fighter still in play without one, the player included.
    void GiveBombToRandomEntity(const std::any& data);
    // The same among the bots only: the player has just used its extra life.
    void GiveBombToRandomEnemy(const std::any& data);
    // Starts the match once.
    void Play();
    void ChangeToPlayState();

    // The level scaling for bomb tag counter `a` (from 1).
    static void ScaleForLevel(int a, int& totalTime, int& numberEnemySpawn, int& numberEnemyHoldBomb);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BombGameUI* UI();
    engine::Sequence MatchClock();
    void Deal(bool botsOnly);
    void IEVictory();
    void IEGameOver();
    bool started_ = false;
    engine::SequenceHandle clock_;
};

} // namespace tenfold
