/*
 * Runs one match from bus notices: ReadyGame spawns the fighters, StartGame starts the clock, and
 * the clock's sequence deals the opening bombs before counting down. EnemyDead and
 * PlayerExplodeButRevive both end in Deal, which places one bomb or lowers `remainingBomb`.
 * Victory and GameOver each set a flag that shuts out the other result and any later deal.
 */
#include "minigames/bomb_tag/bomb_game_manager.h"

#include <algorithm>
#include <vector>

#include "framework/observer.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemies.h"
#include "minigames/bomb_tag/bomb_game_enemy.h"
#include "minigames/bomb_tag/bomb_game_ui.h"
#include "shell/gamemanager.h"
#include "shell/level_end.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold {

// Adds to the values passed in, with integer division, so time and bombs grow at every second
// level. From 60 s, 6 bots and 1 bomb, level 2 gives 60 s, 9 and 1, and level 3 gives 70 s, 12 and
// 2.
void BombGameManager::ScaleForLevel(int a, int& time, int& spawn, int& bombs) {
    a = std::max(1, a); // a tampered counter plays as the first level
    time += 10 * ((a - 1) / 2);
    spawn += 3 * a - 3;
    bombs += (a - 1) / 2;
}

void BombGameManager::Awake() {
    KorvaSingleton::Awake();
    // A second instance stops here; subscribed as well, it would handle each notice a second time.
    if (Existing() != this) return;
    ScaleForLevel(Prefs::SAVELEVELBOMB(), totalTime, numberEnemySpawn, numberEnemyHoldBomb);
    remainingBomb = numberEnemyHoldBomb;
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::ReadyGame, this, &BombGameManager::ReadyGame);
    bus.AddObserver(ObserverKey::StartGame, this, &BombGameManager::StartGame);
    bus.AddObserver(ObserverKey::GameOver, this, &BombGameManager::GameOver);
    bus.AddObserver(ObserverKey::Victory, this, &BombGameManager::Victory);
    bus.AddObserver(ObserverKey::EnemyDead, this, &BombGameManager::GiveBombToRandomEntity);
    bus.AddObserver(ObserverKey::PlayerExplodeButRevive, this, &BombGameManager::GiveBombToRandomEnemy);
}

void BombGameManager::OnDestroy() {
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::ReadyGame, this, &BombGameManager::ReadyGame);
    bus.RemoveObserver(ObserverKey::StartGame, this, &BombGameManager::StartGame);
    bus.RemoveObserver(ObserverKey::GameOver, this, &BombGameManager::GameOver);
    bus.RemoveObserver(ObserverKey::Victory, this, &BombGameManager::Victory);
    bus.RemoveObserver(ObserverKey::EnemyDead, this, &BombGameManager::GiveBombToRandomEntity);
    bus.RemoveObserver(ObserverKey::PlayerExplodeButRevive, this, &BombGameManager::GiveBombToRandomEnemy);
}

BombGameUI* BombGameManager::UI() {
    return BombGameUI::Find();
}

void BombGameManager::ReadyGame(const std::any&) {
    readyState = true;
    BombGameEntityManager* entities = bombGameEntityManager.Get();
    if (!entities) return;
    if (BombGameCharacter* player = entities->character.Get()) player->SetReadyState(true);
    entities->Spawn(numberEnemySpawn, true);
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::Bomb);
    // Counted after Spawn, so the label includes the new bots.
    if (BombGameUI* panel = UI()) panel->SetEnemyLeft(entities->NumberEnemyRemaining());
}

void BombGameManager::StartGame(const std::any&) {
    Play();
}

void BombGameManager::Play() {
    if (started_) return; // one clock and one opening deal per match
    started_ = true;
    ChangeToPlayState();
    clock_ = StartSequence(MatchClock());
}

void BombGameManager::ChangeToPlayState() {
    readyState = false;
    BombGameEntityManager* entities = bombGameEntityManager.Get();
    if (!entities) return;
    if (BombGameCharacter* player = entities->character.Get()) player->SetReadyState(false);
    if (BombGameEnemies* roster = entities->enemies.Get())
        for (BombGameEnemy* bot : roster->Living()) bot->SetReadyState(false);
}

// A match of 60 waits sixty times, showing 60 down to 0, and then announces the win. A win before
// that stops the sequence through `clock_`, while a loss is noticed at the top of the next round.
engine::Sequence BombGameManager::MatchClock() {
    currentTime = totalTime;
    if (BombGameUI* panel = UI()) panel->SetTime(currentTime);
    for (int i = 0; i < numberEnemyHoldBomb; ++i) GiveBombToRandomEntity({});
    for (int i = 0; i < totalTime; ++i) {
        if (isLose) co_return;
        co_await engine::WaitForSeconds(1.0f);
        currentTime -= 1;
        if (BombGameUI* panel = UI()) panel->SetTime(currentTime);
    }
    // Checked again because a loss during the last second comes after the loop's final check.
    if (!isLose) Observer::Instance().Notify(ObserverKey::Victory);
}

void BombGameManager::GiveBombToRandomEntity(const std::any&) {
    Deal(false);
}

void BombGameManager::GiveBombToRandomEnemy(const std::any&) {
    Deal(true);
}

// Each call places at most one bomb. When it cannot, it retires that bomb by lowering
// `remainingBomb`.
void BombGameManager::Deal(bool botsOnly) {
    if (isVictory || isLose) return; // a decided match deals nothing more
    BombGameEntityManager* entities = bombGameEntityManager.Get();
    if (!entities) return;
    const int n = entities->NumberEnemyRemaining();
    // Fewer bots than bombs means one bomb leaves play: with two bombs and one bot left, the count
    // drops to 1 and nothing is dealt. With one of each, dealing goes on.
    if (n < remainingBomb) {
        --remainingBomb;
        return;
    }
    // Drawn among those who can take one: alive and without a bomb (the player is index n).
    std::vector<int> free;
    std::vector<BombGameEnemy*> bots;
    if (BombGameEnemies* roster = entities->enemies.Get()) bots = roster->Living();
    for (int k = 0; k < static_cast<int>(bots.size()); ++k)
        if (!bots[static_cast<std::size_t>(k)]->IsHoldingBomb()) free.push_back(k);
    BombGameCharacter* player = entities->character.Get();
    // `n` is one past the last bot, which GiveBomb resolves to the player. Both counts come from
    // the roster's living bots, so they agree.
    if (!botsOnly && player && !player->isDead && !player->IsHoldingBomb()) free.push_back(n);
    if (free.empty()) {
        --remainingBomb;
        return;
    }
    // Draws a position in `free`, not a fighter index. With three bots, bot 1 holding and the
    // player free, the list is 0, 2, 3, and position 2 gives index 3, the player.
    const int pick = free[static_cast<std::size_t>(world().random.Range(0, static_cast<int>(free.size())))];
    entities->GiveBomb(pick);
}

void BombGameManager::Victory(const std::any&) {
    if (isVictory || isLose) return;
    isVictory = true;
    // Without this the countdown would go on changing the display after the win.
    StopSequence(clock_);
    if (BombGameEntityManager* entities = bombGameEntityManager.Get()) {
        if (BombGameCharacter* player = entities->character.Get()) player->FaceCharacterToCam();
        if (BombGameEnemies* roster = entities->enemies.Get()) roster->StopAction();
    }
    if (PopEffect* confetti = popEffect.Get()) confetti->PlayPopEffect();
    Invoke("IEVictory", 3.0f, [this] { IEVictory(); });
    PlayWinSounds();
    ShowWin(static_cast<float>(PreConsts::WIN_DELAY_TIME[7]));
}

// Runs three seconds after the win, which leaves the win sounds that long to play.
void BombGameManager::IEVictory() {
    HideLevelMap();
    StopAllSounds();
}

// The clock is not stopped here: its current wait finishes and the display drops once more before
// the sequence sees `isLose` and ends.
void BombGameManager::GameOver(const std::any&) {
    if (isVictory || isLose) return;
    isLose = true;
    Invoke("IEGameOver", 2.0f, [this] { IEGameOver(); });
    ShowLose(2);
}

void BombGameManager::IEGameOver() {
    HideLevelMap();
}

} // namespace tenfold
