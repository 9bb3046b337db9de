#pragma once
// The duel's turns: the player throws, then the soldier; after each pair the round is
// decided (only the player passed: win; only the soldier: loss; else a draw and another
// round, without limit). The player's throw is a hit when the tap lands the roaming marker in
// the centre box; the soldier's is a hit by chance, more often at higher paper levels.
//
// Each "PaperFlip" belongs to the thrower recorded at its throw, and taps count only on the
// player's turn, whatever the camera's events have said. Signals that should come from the
// camera rig or the closing timelines are waited for a while and then stood in for, so a
// missing clip or signal never leaves the duel stuck. The level is decided once.
#include <any>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/timeline.h"
#include "engine/core/math.h"
#include "fighters/camera_follow.h"
#include "fighters/paper_camera_target.h"
#include "framework/korva_singleton.h"
#include "minigames/paper_flipping/paper_game_result.h"
#include "shell/pop_effect.h"

namespace tenfold {

class Paper;
class PaperGameEntity;
class PaperGameUI;
class PaperOnDirt;

class PaperGameManager final : public KorvaSingleton<PaperGameManager>,
                               public PaperCameraTarget,
                               public engine::anim::AnimationEventReceiver {
public:
    // Seconds to wait for a camera or timeline signal before standing in for it.
    static constexpr float SIGNAL_FALLBACK = 4.0f;
    static constexpr float SOLDIER_WAIT = 2.0f;    // from the player's read to the soldier's throw
    static constexpr float NEXT_ROUND_WAIT = 1.0f; // from a draw to the next round
    static constexpr float VICTORY_WAIT = 3.0f;
    static constexpr float DEFEAT_WAIT = 2.0f;
    static constexpr float FAIL_DELAY = 2.0f;
    static constexpr float SOLDIER_MISS_SPREAD = 0.1f; // metres either way on x and z
    static constexpr int MASTER_THROWS = 3;

    engine::Weak<PaperGameEntity> character;
    engine::Weak<PaperGameEntity> soldier;
    engine::Weak<PopEffect> popEffect;
    engine::Weak<engine::anim::Timeline> winTimeLine, loseTimeLine;
    engine::Weak<CameraFollow> cameraFollow;
    engine::Weak<Paper> paperInSmash;
    engine::Weak<PaperOnDirt> paperTarget;
    engine::Weak<PaperGameUI> paperGameUI;
    engine::Vector3 paperTargetPosition;
    engine::Quaternion paperTargetRotation;
    // readyState and isPlayerTurn come with the camera target.
    bool isPlayerPass = false, isSoldierPass = false;
    int autoMatchCount = 0;
    bool stunSoldier = false;
    bool isMasterPaper = false;
    int currentLevel = 0;
    float timeMoveDiagonalLine = 2.0f;
    float soldierWinPercent = 0.5f;
    bool canTab = false;

    PaperGameManager();

    void CharacterSmash(engine::Vector3 position, bool hit);
    void Play();
    void TurnToPlayerTurn() override;
    void Win();
    void Lose();
    void onTimelineDoneInGame() { canTab = true; }
    void PlayCamera(const char* move);
    // A tap may throw: the player's turn, and no throw of theirs in the air.
    bool PlayerMayThrow() const { return playerTurn_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Thrower { None, Player, Soldier };

    void OnReadyGame(const std::any&);
    void OnStartGame(const std::any&);
    void OnPaperFlip(const std::any& data);
    void OnBooster(const std::any& data);
    void OnVictory(const std::any&) { Victory(); }
    void OnGameOver(const std::any&) { GameOver(); }
    void AfterPlayerThrow(bool passed);
    void AfterSoldierThrow(bool passed);
    void PutBackTheGroundPaper();
    void PlayClosing(engine::Weak<engine::anim::Timeline>& timeline, bool won);
    void Victory();
    void GameOver();
    PaperGameUI* UI() const { return paperGameUI.Get(); }
    engine::Sequence SoldierThrow();
    engine::Sequence NextRound();
    engine::Sequence PlayIfTheCameraDoesNot();
    engine::Sequence PlayerTurnIfTheCameraDoesNot();

    Thrower throwBy_ = Thrower::None;
    bool playerTurn_ = false;
    bool awaitingPlayerTurn_ = false;
    bool decided_ = false; // Win, Lose, "Victory" or "GameOver" has run
    bool ended_ = false;   // the victory or loss steps have run
};

} // namespace tenfold
