/*
 * Runs the duel as a chain of notices and waits. StartGame opens the player's turn, CharacterSmash
 * throws, and the PaperFlip that follows leads to the soldier's throw, whose own PaperFlip decides
 * the round or starts another. throwBy_ tells whose throw a flip belongs to, playerTurn_ gates
 * taps, and decided_ and ended_ stop late events from reopening or ending the level again. Waits
 * are sequences, except those that must outlive StopAllSequences, which use Invoke.
 */
#include "minigames/paper_flipping/paper_game_manager.h"

#include "boosters/booster_name.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/paper_flipping/paper.h"
#include "minigames/paper_flipping/paper_game_entity.h"
#include "minigames/paper_flipping/paper_game_ui.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_on_dirt.h"
#include "minigames/paper_flipping/paper_rules.h"
#include "shell/gamemanager.h"
#include "shell/level_end.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"

namespace tenfold {

using engine::Vector3;

PaperGameManager::PaperGameManager() {
    RegisterAnimationEvent(paper::SIGNAL_WIN, [this] { Win(); });
    RegisterAnimationEvent(paper::SIGNAL_LOSE, [this] { Lose(); });
    // This sets canTab, which CharacterSmash does not consult; the throw itself is gated by
    // playerTurn_.
    RegisterAnimationEvent(paper::SIGNAL_TAPS_ON, [this] { onTimelineDoneInGame(); });
}

void PaperGameManager::Awake() {
    KorvaSingleton::Awake();
}

void PaperGameManager::Start() {
    // A duplicate manager stops here and does not subscribe, so one notice is not handled twice.
    if (!IsTheInstance()) return;
    currentLevel = Prefs::SAVELEVELPAPER();
    const paper::LevelTuning tuning = paper::TuningForLevel(currentLevel);
    timeMoveDiagonalLine = tuning.timeMoveDiagonalLine;
    soldierWinPercent = tuning.soldierWinPercent;
    if (PaperOnDirt* ground = paperTarget.Get()) {
        // The starting pose is kept because throws move the paper; PutBackTheGroundPaper restores
        // it after each one.
        paperTargetPosition = ground->transform().position();
        paperTargetRotation = ground->transform().rotation();
    }
    Observer& hub = Observer::Instance();
    hub.AddObserver(ObserverKey::ReadyGame, this, &PaperGameManager::OnReadyGame);
    hub.AddObserver(ObserverKey::StartGame, this, &PaperGameManager::OnStartGame);
    hub.AddObserver(ObserverKey::PaperFlip, this, &PaperGameManager::OnPaperFlip);
    hub.AddObserver(ObserverKey::Booster, this, &PaperGameManager::OnBooster);
    hub.AddObserver(ObserverKey::Victory, this, &PaperGameManager::OnVictory);
    hub.AddObserver(ObserverKey::GameOver, this, &PaperGameManager::OnGameOver);
}

void PaperGameManager::OnDestroy() {
    Observer& hub = Observer::Instance();
    hub.RemoveObserver(ObserverKey::ReadyGame, this, &PaperGameManager::OnReadyGame);
    hub.RemoveObserver(ObserverKey::StartGame, this, &PaperGameManager::OnStartGame);
    hub.RemoveObserver(ObserverKey::PaperFlip, this, &PaperGameManager::OnPaperFlip);
    hub.RemoveObserver(ObserverKey::Booster, this, &PaperGameManager::OnBooster);
    hub.RemoveObserver(ObserverKey::Victory, this, &PaperGameManager::OnVictory);
    hub.RemoveObserver(ObserverKey::GameOver, this, &PaperGameManager::OnGameOver);
    KorvaSingleton::OnDestroy();
}

void PaperGameManager::PlayCamera(const char* move) {
    if (CameraFollow* camera = cameraFollow.Get()) camera->PlayAnim(move);
}

void PaperGameManager::OnReadyGame(const std::any&) {
    readyState = true;
    canTab = false;
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::Paper);
}

// A repeated StartGame during the player's open turn, or one after the decision, changes nothing.
void PaperGameManager::OnStartGame(const std::any&) {
    if (playerTurn_ || decided_) return;
    playerTurn_ = true;
    if (PaperGameUI* ui = UI()) ui->SetYourTurn(true);
    PlayCamera(paper::CAM_START);
    StartSequence(PlayIfTheCameraDoesNot());
}

void PaperGameManager::Play() {
    readyState = false;
    isPlayerTurn = true;
}

engine::Sequence PaperGameManager::PlayIfTheCameraDoesNot() {
    co_await engine::WaitForSeconds(SIGNAL_FALLBACK);
    // Play clears readyState, so if it has already run this does nothing.
    if (readyState) Play();
}

// Takes the player's tap. Closing playerTurn_ here drops a second tap until the next round opens
// the turn again. The hit is only how the throw is made; whether it passes is read from the ground
// paper afterwards.
void PaperGameManager::CharacterSmash(Vector3 position, bool hit) {
    if (!playerTurn_ || decided_) return;
    // The master booster turns throws into hits and is spent even on a tap that was a hit already.
    // A count of 3 goes to 2, 1 and 0, and the effect stops as the third throw starts.
    if (autoMatchCount > 0) {
        --autoMatchCount;
        hit = true;
        if (autoMatchCount == 0)
            if (PaperGameEntity* player = character.Get()) player->StopMasterEffect();
    }
    playerTurn_ = false;
    throwBy_ = Thrower::Player;
    if (PaperGameEntity* player = character.Get()) player->Smash(position, {}, hit);
}

void PaperGameManager::OnPaperFlip(const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type, so such a notice is
    // ignored rather than throwing.
    const bool* turned = std::any_cast<bool>(&data);
    if (!turned || decided_) return;
    const Thrower by = throwBy_;
    // Cleared before the handlers run, so a second flip for the same throw finds None and is
    // dropped.
    throwBy_ = Thrower::None;
    if (by == Thrower::Player)
        AfterPlayerThrow(*turned);
    else if (by == Thrower::Soldier)
        AfterSoldierThrow(*turned);
}

static void Pass() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_MARBLE_IN_HOLE);
}

// Records the player's half of the round and hands over to the soldier; nothing is decided until
// his throw is read too.
void PaperGameManager::AfterPlayerThrow(bool passed) {
    if (passed) {
        Pass();
        isPlayerPass = true;
    }
    // The soldier now throws at the player's paper.
    if (PaperOnDirt* ground = paperTarget.Get()) ground->ChangeMaterial(true);
    if (Paper* flying = paperInSmash.Get()) flying->ChangeMaterial(false);
    // The soldier has to start from an unturned paper, or the player's flip would be read as his.
    PutBackTheGroundPaper();
    isPlayerTurn = false;
    PlayCamera(paper::CAM_SOLDIER_SMASH);
    if (PaperGameUI* ui = UI()) {
        ui->RoundResultPlayer(passed);
        ui->SetYourTurn(false);
    }
    StartSequence(SoldierThrow());
}

engine::Sequence PaperGameManager::SoldierThrow() {
    co_await engine::WaitForSeconds(SOLDIER_WAIT);
    PaperGameEntity* thrower = soldier.Get();
    PaperOnDirt* ground = paperTarget.Get();
    if (!thrower || !ground) co_return;
    const Vector3 at = ground->transform().position();
    engine::Random& random = world().random;
    // Set before Smash, so the flip this throw causes is credited to the soldier.
    throwBy_ = Thrower::Soldier;
    // With soldierWinPercent at 0.5, a draw of 0.42 throws a hit at the paper's middle, and 0.63 a
    // miss at an offset such as x 0.07, z -0.04. A stunned soldier misses whatever the draw.
    if (random.value() <= soldierWinPercent && !stunSoldier) {
        thrower->Smash(at, {}, true);
    } else {
        const float x = random.Range(-SOLDIER_MISS_SPREAD, SOLDIER_MISS_SPREAD);
        const float z = random.Range(-SOLDIER_MISS_SPREAD, SOLDIER_MISS_SPREAD);
        thrower->Smash(at, {x, 0, z}, false);
    }
}

// Completes the round: the colours are swapped back for the player's next throw, then both pass
// flags together choose the closing or another round.
void PaperGameManager::AfterSoldierThrow(bool passed) {
    if (passed) {
        Pass();
        isSoldierPass = true;
    }
    if (PaperOnDirt* ground = paperTarget.Get()) ground->ChangeMaterial(false);
    if (Paper* flying = paperInSmash.Get()) flying->ChangeMaterial(true);
    PutBackTheGroundPaper();
    if (PaperGameUI* ui = UI()) ui->RoundResultSoldier(passed);
    switch (RoundOutcome(isPlayerPass, isSoldierPass)) {
    case PaperGameResult::WIN:
        PlayClosing(winTimeLine, true);
        break;
    case PaperGameResult::LOSE:
        PlayClosing(loseTimeLine, false);
        break;
    case PaperGameResult::DRAW:
        if (PaperGameUI* ui = UI()) ui->ShowResult(PaperGameResult::DRAW);
        StartSequence(NextRound());
        break;
    }
}

void PaperGameManager::PutBackTheGroundPaper() {
    if (PaperOnDirt* ground = paperTarget.Get()) ground->PlaceAt(paperTargetPosition, paperTargetRotation);
}

// Clears both pass flags before the turn opens, since an old pass would count in the new round.
engine::Sequence PaperGameManager::NextRound() {
    co_await engine::WaitForSeconds(NEXT_ROUND_WAIT);
    isPlayerPass = false;
    isSoldierPass = false;
    if (PaperGameUI* ui = UI()) ui->ResetResult();
    // Set before the camera move, because TurnToPlayerTurn ignores the camera's event while this
    // is false. At the latest the turn opens 1 + 4 = 5 s after the draw.
    awaitingPlayerTurn_ = true;
    PlayCamera(paper::CAM_TURN_TO_PLAYER);
    co_await PlayerTurnIfTheCameraDoesNot();
}

engine::Sequence PaperGameManager::PlayerTurnIfTheCameraDoesNot() {
    co_await engine::WaitForSeconds(SIGNAL_FALLBACK);
    TurnToPlayerTurn();
}

void PaperGameManager::TurnToPlayerTurn() {
    // The camera's event and the stand-in both arrive; the turn starts once.
    if (!awaitingPlayerTurn_ || decided_) return;
    awaitingPlayerTurn_ = false;
    isPlayerTurn = true;
    playerTurn_ = true;
    if (PaperGameUI* ui = UI()) ui->SetYourTurn(true);
}

void PaperGameManager::PlayClosing(engine::Weak<engine::anim::Timeline>& timeline, bool won) {
    decided_ = true;
    canTab = false;
    engine::anim::Timeline* closing = timeline.Get();
    if (!closing) {
        if (won)
            Win();
        else
            Lose();
        return;
    }
    closing->Play();
    // A delayed call, not a sequence: the victory steps end the manager's sequences.
    Invoke("IEClosing", closing->duration + SIGNAL_FALLBACK, [this, won] {
        if (won)
            Win();
        else
            Lose();
    });
}

// Leaves ended_ for Victory to set; setting it here would make Victory return before its steps.
void PaperGameManager::Win() {
    if (ended_) return;
    PlayCamera(paper::CAM_GAME_END);
    if (PaperGameUI* ui = UI()) ui->ShowResult(PaperGameResult::WIN);
    Victory();
}

void PaperGameManager::Lose() {
    if (ended_) return;
    PlayCamera(paper::CAM_GAME_END);
    if (PaperGameUI* ui = UI()) ui->ShowResult(PaperGameResult::LOSE);
    GameOver();
}

// Reached from Win or straight from the Victory notice, which skips the camera move and the result
// display. Hence decided_ is set here as well.
void PaperGameManager::Victory() {
    if (ended_) return;
    ended_ = true;
    decided_ = true;
    // Ends a pending soldier throw or next round, so no new throw starts behind the win.
    StopAllSequences();
    if (PopEffect* pop = popEffect.Get()) pop->PlayPopEffect();
    Invoke("IEVictory", VICTORY_WAIT, [this] {
        HideLevelMap();
        StopAllSounds();
        PlayWinSounds();
        ShowWin(static_cast<float>(PreConsts::WIN_DELAY_TIME[static_cast<int>(Stages::paper)]));
    });
}

// The loss counterpart of Victory, with the same single run through ended_ and a shorter wait
// before the screen.
void PaperGameManager::GameOver() {
    if (ended_) return;
    ended_ = true;
    decided_ = true;
    StopAllSequences();
    Invoke("IEGameOver", DEFEAT_WAIT, [this] {
        HideLevelMap();
        ShowLose(FAIL_DELAY);
    });
}

// Each booster takes effect once: its flag is already set when a second one arrives, so the throw
// count is not topped up.
void PaperGameManager::OnBooster(const std::any& data) {
    const std::optional<BoosterName> booster = BoosterFromPayload(data);
    if (!booster) return;
    if (*booster == BoosterName::MASTERPAPER && !isMasterPaper) {
        isMasterPaper = true;
        if (PaperGameEntity* player = character.Get()) player->PlayMasterEffect();
        autoMatchCount = MASTER_THROWS;
        // Replaces the level's own value, and CharacterSmash does not put it back when the forced
        // hits run out.
        timeMoveDiagonalLine = 1.0f;
    } else if (*booster == BoosterName::STUNSOLDIER && !stunSoldier) {
        if (PaperGameEntity* red = soldier.Get()) red->PlayStunEffect();
        stunSoldier = true;
    }
}

} // namespace tenfold
