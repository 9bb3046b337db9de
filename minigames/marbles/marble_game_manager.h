#pragma once
// The marbles match: how many marbles, how many to score and how many of the nine holes
// are open (by the marbles level counter), handing out the marbles one at a time,
// scoring those that rest in open holes, the hole that jumps after every score when only
// one is open, the boosters, and the end: won the moment the score is reached, lost when
// the last marble has stopped short (the guard shoots 1 s later, the lose screen follows).
//
// The level is decided once: when the guard has shot, a late score no longer wins.
#include <any>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/visual/particle_system.h"
#include "framework/korva_singleton.h"

namespace tenfold {

class Marble;
class MarbleEntityManager;
class MarbleGameCharacter;
class MarbleGameSoldier;
class MarbleGameUI;
class MarbleHole;
class PopEffect;

class MarbleGameManager final : public KorvaSingleton<MarbleGameManager> {
public:
    static constexpr float END_CHECK_SECONDS = 1.0f;
    static constexpr float GAME_OVER_SECONDS = 2.0f;
    static constexpr float VICTORY_SECONDS = 3.0f;

    engine::Weak<MarbleEntityManager> marbleEntityManager;
    engine::Weak<PopEffect> popEffect;
    engine::Weak<engine::visual::ParticleSystem> holeInEffect;
    engine::Weak<MarbleGameSoldier> soldier;
    engine::Weak<MarbleGameCharacter> character;
    engine::Weak<MarbleGameUI> marbleGameUI;               // the marbles screen, once the shell is dressed
    std::vector<engine::Weak<engine::GameObject>> listLid; // 9, in hole order
    std::vector<engine::Weak<MarbleHole>> listHole;        // 9
    std::vector<engine::Weak<Marble>> listMarbleInHole;
    engine::Weak<Marble> marble; // in hand
    bool marbleReady = false;
    int currentLevel = 0;
    int numberMarbleInTotal = 4;
    int numberMarbleRequired = 3;
    int numberMarbleSpawned = 0;
    int numberMarbleInHole = 0;
    int numberHoleOpen = 9;
    bool isVictory = false;
    int openingHoleIndex = 0;

    // The marble in hand is the last.
    bool EndOfMarble() const { return numberMarbleSpawned == numberMarbleInTotal; }
    void PlayHoleInEffect(engine::Vector3 position);
    void GameOver();
    // The marble in hand is no longer ready (the throw is on its way).
    void ThrowStarted() { marbleReady = false; }
    // The guard has shot: the level is lost whatever comes now.
    bool lostCommitted() const { return lost_; }

    void OnStartGame(const std::any& data);
    void OnMarbleStop(const std::any& data);
    void OnMarbleInHole(const std::any& data);
    void OnMarbleOutHole(const std::any& data);
    void OnBooster(const std::any& data);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenHoles();
    void SpawnMarble();
    void MoveOpenHole();
    void Victory();
    void ShowRemaining();
    void ShowScore();
    engine::Sequence EndCheck();
    bool subscribed_ = false;
    bool lost_ = false;
    bool started_ = false;
};

// The marble a "MarbleInHole" or "MarbleOutHole" notification carries, or none.
Marble* MarbleFromPayload(const std::any& data);

} // namespace tenfold
