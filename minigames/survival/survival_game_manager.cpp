/*
 * Runs one match from its set-up to its result, driven by bus events. Start sizes the crowd from
 * the saved level and subscribes; the ready event spawns the bots and puts the fighters in the
 * ready state, and the start event takes them out of it. The two result handlers share
 * isCompleteGame, so whichever comes first locks out the other and also Play. Each schedules a
 * delayed step that hides the map. The player, roster and panel are looked up at each use and
 * skipped when gone.
 */
#include "minigames/survival/survival_game_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/survival/survival_entity_manager.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemies.h"
#include "minigames/survival/survival_game_ui.h"
#include "shell/gamemanager.h"
#include "shell/level_end.h"
#include "shell/pop_effect.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold {

// Each level past the first adds 3: a base of 10 gives 10 at level 1 and 10 + 15 - 3 = 22 at level
// 5.
int SurvivalGameManager::EnemiesAtLevel(int base, int level) {
    level = std::max(1, level); // a tampered counter plays as the first level
    return base + 3 * level - 3;
}

void SurvivalGameManager::Awake() {
    KorvaSingleton::Awake();
}

void SurvivalGameManager::Start() {
    if (!IsTheInstance()) return;
    currentLevel = std::max(1, Prefs::SAVELEVELSURVIVAL());
    // The scaled count replaces the base in the same field, so this must run once, and before
    // ReadyGame reads it.
    if (SurvivalEntityManager* entities = survivalEntityManager.Get())
        entities->numberEnemySpawn = EnemiesAtLevel(entities->numberEnemySpawn, currentLevel);
    subscribed_ = true;
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::ReadyGame, this, &SurvivalGameManager::ReadyGame);
    bus.AddObserver(ObserverKey::StartGame, this, &SurvivalGameManager::StartGame);
    bus.AddObserver(ObserverKey::GameOver, this, &SurvivalGameManager::GameOver);
    bus.AddObserver(ObserverKey::Victory, this, &SurvivalGameManager::Victory);
}

void SurvivalGameManager::OnDestroy() {
    KorvaSingleton::OnDestroy();
    // Start leaves subscribed_ false on a duplicate instance, which then has nothing to remove.
    if (!subscribed_) return;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::ReadyGame, this, &SurvivalGameManager::ReadyGame);
    bus.RemoveObserver(ObserverKey::StartGame, this, &SurvivalGameManager::StartGame);
    bus.RemoveObserver(ObserverKey::GameOver, this, &SurvivalGameManager::GameOver);
    bus.RemoveObserver(ObserverKey::Victory, this, &SurvivalGameManager::Victory);
}

void SurvivalGameManager::SetReadyState(bool ready) {
    readyState = ready;
    SurvivalEntityManager* entities = survivalEntityManager.Get();
    if (!entities) return;
    if (SurvivalGameCharacter* player = entities->character.Get()) player->SetReadyState(ready);
    if (SurvivalGameEnemies* roster = entities->enemies.Get()) roster->SetReadyState(ready);
}

void SurvivalGameManager::ReadyGame(const std::any&) {
    SurvivalEntityManager* entities = survivalEntityManager.Get();
    if (entities && !spawned_) {
        spawned_ = true; // once a level
        int spawned = 0;
        if (SurvivalGameEnemies* roster = entities->enemies.Get())
            spawned = roster->SpawnEnemy(entities->numberEnemySpawn, currentLevel);
        // The panel gets the number the roster reports as spawned, not the number asked for.
        if (SurvivalGameUI* panel = SurvivalGameUI::Find()) panel->SetNumberEnemyLeft(spawned);
    }
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::Survival);
    // Comes after the spawn, so the roster has its bots before the state is passed on.
    SetReadyState(true);
}

void SurvivalGameManager::StartGame(const std::any&) {
    Play();
}

void SurvivalGameManager::Play() {
    // Clearing the ready state below makes a second start do nothing until ReadyGame sets it
    // again.
    if (!readyState || isCompleteGame) return;
    SetReadyState(false);
    if (SurvivalEntityManager* entities = survivalEntityManager.Get())
        if (SurvivalGameCharacter* player = entities->character.Get()) player->ShowArrow(true);
}

void SurvivalGameManager::Pause() {
    world().clock.timeScale = 0;
}

void SurvivalGameManager::Continue() {
    world().clock.timeScale = 1;
}

void SurvivalGameManager::GameOver(const std::any&) {
    if (isCompleteGame) return;
    isCompleteGame = true;
    Invoke("IEGameOver", 2.0f, [this] { IEGameOver(); });
    ShowLose(2);
}

void SurvivalGameManager::IEGameOver() {
    HideLevelMap();
}

void SurvivalGameManager::Victory(const std::any&) {
    if (isCompleteGame) return;
    isCompleteGame = true;
    // Stops before the Invoke below, so the delayed step scheduled there is not among the things
    // stopped.
    StopAllSequences();
    if (PopEffect* confetti = popEffect.Get()) confetti->PlayPopEffect();
    if (SurvivalEntityManager* entities = survivalEntityManager.Get())
        if (SurvivalGameCharacter* player = entities->character.Get()) player->FaceCharacterToCam();
    Invoke("IEVictory", 3.0f, [this] { IEVictory(); });
}

void SurvivalGameManager::IEVictory() {
    HideLevelMap();
    StopAllSounds();
    PlayWinSounds();
    ShowWin(static_cast<float>(PreConsts::WIN_DELAY_TIME[static_cast<std::size_t>(Stages::survival)]));
}

} // namespace tenfold
