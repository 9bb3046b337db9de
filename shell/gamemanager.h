#pragma once
// The level manager: one per level scene. It says which minigame the scene holds, whether
// play has begun or ended, and holds the references several subsystems share. It dresses
// the player, runs the free-spin countdown, plays the bot reveal of the first red-light
// map and relays start and stop orders to the race bots.
//
// Reached through `Gamemanager::ins`, which names the manager of the scene on screen and
// reads as none once that scene is gone.
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "shell/data_skin.h"
#include "shell/enums.h"
#include "shell/race_actors.h"

namespace engine::visual {
class SkinnedMeshRenderer;
}

namespace tenfold {

class Gamemanager final : public engine::Component {
public:
    static engine::Weak<Gamemanager> ins;

    Stages levels = Stages::green;
    NameMap nameMap = NameMap::MAP2;
    bool startLevel = false; // the countdown has ended; never cleared within the scene
    bool gameOver = false;   // a minigame has decided the level
    bool practice = false;   // opened from the game chooser: outside the cycle (shell/practice.h)
    std::vector<engine::Weak<RaceBot>> enemiesList; // bots still in the race
    std::vector<engine::Weak<RaceBot>> DummyList;   // bots caught moving, waiting to be shot
    engine::Weak<RaceRunner> player;
    engine::Weak<engine::visual::SkinnedMeshRenderer> skinnedMesh; // may be empty
    engine::Weak<engine::GameObject> map;
    std::vector<DataSkin> dataSkins = DefaultSkins();
    float timeWaitPlayGame = 0.0f; // seconds of the bot reveal
    bool setupMap1 = false;        // the reveal has run in this scene
    engine::SequenceHandle corCountTimeSpin;

    void StartAI(float delay);
    void StopAI(float timeMin, float timeMax);
    // Weighted pick over `allRate`; an index, or -1 for no weights.
    int CustomRandom(std::span<const int> allRate);
    // Appends the id of every skin from index 1 on that the player does not own.
    void AddSkin(std::vector<int>& t) const;
    void TimeSpin();
    void StopTimeSpin();
    void UpdateCoin(bool _isPlus, int _coin);
    void StartGame() { startLevel = true; }
    void WaitPlayerToPlayGame();
    // Maintenance: only skin 0 owned and worn.
    void CreateSound();
    void SetupSkinEnemy() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DressPlayer();
    engine::Sequence OpeningOfMap1();
    engine::Sequence CountTimeSpin();
    void SetSpinLabel(bool visible, const std::string& text = {});
    engine::SequenceHandle opening_;
};

} // namespace tenfold
