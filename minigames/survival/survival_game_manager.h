#pragma once
// The survival match: its size by the survival level counter (3 more bots each level), the
// spawn and the survival panel on "ReadyGame", play on "StartGame", and the result: the
// first of "GameOver" (the player died) and "Victory" (every bot died) decides, the other
// is ignored.
#include <any>

#include "engine/scene/game_object.h"
#include "framework/korva_singleton.h"

namespace tenfold {

class PopEffect;
class SurvivalEntityManager;

class SurvivalGameManager final : public KorvaSingleton<SurvivalGameManager> {
public:
    engine::Weak<SurvivalEntityManager> survivalEntityManager;
    engine::Weak<PopEffect> popEffect;
    engine::Weak<engine::GameObject> map; // the arena's centre
    int currentLevel = 0;
    bool readyState = true;
    bool isCompleteGame = false;

    // Bots wanted at level `level` from `base` bots at level 1.
    static int EnemiesAtLevel(int base, int level);

    void Pause();
    void Continue();
    void Play();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReadyGame(const std::any&);
    void StartGame(const std::any&);
    void GameOver(const std::any&);
    void Victory(const std::any&);
    void SetReadyState(bool ready);
    void IEGameOver();
    void IEVictory();
    bool subscribed_ = false;
    bool spawned_ = false;
};

} // namespace tenfold
