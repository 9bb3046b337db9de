/*
 * Drives a match through observer notices: ready spawns everybody standing still, start releases
 * them and runs the countdown, and victory or game over closes it. The countdown does not end the
 * match itself but sends the same victory notice as the entity manager, so both ways of winning
 * meet in one handler. Spawning must come before the release, because only entities already listed
 * are set free.
 */
#include "minigames/hide_and_seek/hide_and_seek_game_manager.h"

#include <algorithm>

#include "framework/observer.h"
#include "minigames/hide_and_seek/hide_and_seek_game_ui.h"
#include "shell/gamemanager.h"
#include "shell/level_end.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold {

// Adds to the values passed in. Counter 3 turns 60 s, 8 hiders and 1 seeker into 120 s, 14 and 3;
// counter 1 leaves them as they are.
void HideAndSeekGameManager::ScaleForLevel(int a, int& time, int& enemies, int& bosses) {
    a = std::max(1, a); // a tampered counter plays as the first level
    enemies += 3 * a - 3;
    bosses += a - 1;
    time += 30 * a - 30;
}

void HideAndSeekGameManager::Awake() {
    // The fields are scaled in place, so this may run only once per manager; a second call would
    // add the level's share again.
    ScaleForLevel(Prefs::SAVELEVELHIDEANDSEEK(), totalTime, numberEnemySpawn, numberBossSpawn);
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::GameOver, this, &HideAndSeekGameManager::GameOver);
    bus.AddObserver(ObserverKey::Victory, this, &HideAndSeekGameManager::Victory);
    bus.AddObserver(ObserverKey::StartGame, this, &HideAndSeekGameManager::StartGame);
    bus.AddObserver(ObserverKey::ReadyGame, this, &HideAndSeekGameManager::ReadyGame);
}

void HideAndSeekGameManager::OnDestroy() {
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::GameOver, this, &HideAndSeekGameManager::GameOver);
    bus.RemoveObserver(ObserverKey::Victory, this, &HideAndSeekGameManager::Victory);
    bus.RemoveObserver(ObserverKey::StartGame, this, &HideAndSeekGameManager::StartGame);
    bus.RemoveObserver(ObserverKey::ReadyGame, this, &HideAndSeekGameManager::ReadyGame);
}

void HideAndSeekGameManager::ReadyGame(const std::any&) {
    readyState = true;
    HideAndSeekEntityManager* entities = hideAndSeekEntityManager.Get();
    if (!entities) return;
    if (HideAndSeekCharacter* player = entities->character.Get()) player->SetReadyState(true);
    entities->Spawn(numberEnemySpawn, numberBossSpawn, true);
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::HideAndSeek);
    // Read after Spawn, so the label shows the hiders really placed, which can be fewer than asked
    // for when spawn points run short.
    if (HideAndSeekGameUI* panel = HideAndSeekGameUI::Find())
        panel->SetEnemyLeft(static_cast<int>(entities->enemyList.size()));
}

void HideAndSeekGameManager::StartGame(const std::any&) {
    Play();
}

void HideAndSeekGameManager::Play() {
    if (started_) return; // one countdown per match
    started_ = true;
    ChangeToPlayState();
}

void HideAndSeekGameManager::ChangeToPlayState() {
    readyState = false;
    if (HideAndSeekEntityManager* entities = hideAndSeekEntityManager.Get()) {
        if (HideAndSeekCharacter* player = entities->character.Get()) player->SetReadyState(false);
        for (HideAndSeekGameEnemy* bot : entities->Enemies()) bot->SetReadyState(false);
        // Leaving the ready state is what starts a seeker's patrol and lookout.
        for (HideAndSeekGameBoss* boss : entities->Bosses()) boss->SetReadyState(false);
    }
    StopSequence(countdown_);
    countdown_ = StartSequence(Countdown());
}

// One step per second. With 60 s the seekers first get 59/60, about 0.98, and at the end 0. A
// total of zero skips the loop and sends the victory notice at once.
engine::Sequence HideAndSeekGameManager::Countdown() {
    currentTime = totalTime;
    if (HideAndSeekGameUI* panel = HideAndSeekGameUI::Find()) panel->SetTime(currentTime);
    for (int i = 0; i < totalTime; ++i) {
        co_await engine::WaitForSeconds(1.0f);
        currentTime -= 1;
        const float remaining = static_cast<float>(currentTime) / static_cast<float>(std::max(1, totalTime));
        if (HideAndSeekEntityManager* entities = hideAndSeekEntityManager.Get())
            for (HideAndSeekGameBoss* boss : entities->Bosses()) boss->StrongerFollowTime(remaining);
        if (HideAndSeekGameUI* panel = HideAndSeekGameUI::Find()) panel->SetTime(currentTime);
    }
    Observer::Instance().Notify(ObserverKey::Victory);
}

void HideAndSeekGameManager::Victory(const std::any&) {
    // The clock and the last catch can both report a win, and a loss may have come before;
    // whichever arrives first sets the flag and the rest stop here.
    if (isCompleteGame) return;
    isCompleteGame = true;
    StopSequence(countdown_);
    if (HideAndSeekEntityManager* entities = hideAndSeekEntityManager.Get()) {
        // The seekers are stopped before the celebration, so none can catch the player during it.
        entities->StopAllEntitiesAction();
        if (HideAndSeekCharacter* player = entities->character.Get()) player->FaceCharacterToCam();
    }
    if (PopEffect* confetti = popEffect.Get()) confetti->PlayPopEffect();
    Invoke("IEVictory", 3.0f, [] {
        HideLevelMap();
        StopAllSounds();
    });
    PlayWinSounds();
    ShowWin(static_cast<float>(PreConsts::WIN_DELAY_TIME[6]));
}

void HideAndSeekGameManager::GameOver(const std::any&) {
    if (isCompleteGame) return;
    // The countdown and the seekers run on after a loss. A victory notice may therefore still
    // arrive, and this flag makes the handler ignore it.
    isCompleteGame = true;
    Invoke("IEGameOver", 2.0f, [] { HideLevelMap(); });
    ShowLose(2);
}

} // namespace tenfold
