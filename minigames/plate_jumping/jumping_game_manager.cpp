/*
 * Runs a match from bus messages: Awake fits the level to the grid, ReadyGame places the bots, and
 * StartGame releases them and starts the Rounds sequence. A round sets the pictures, flashes them,
 * sends the bots to plates, reveals the result and restores the grid, with waits between. The end
 * of Rounds and the death of the last bot both lead to a win, if the player still stands. Victory
 * and GameOver share isCompleteGame, so the first to arrive settles the match.
 */
#include "minigames/plate_jumping/jumping_game_manager.h"

#include <algorithm>
#include <map>

#include "boosters/booster_name.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/plate_jumping/jumping_names.h"
#include "shell/gamemanager.h"
#include "shell/level_end.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold {

using engine::Vector3;

static constexpr int JUMPERS_PER_PLATE = 4;
static constexpr float SHOW_ALL_SECONDS = 10.0f; // the show booster's first look
static constexpr float VICTORY_AFTER_LAST_BOT = 1.0f;
static constexpr int WIN_DELAY_ENTRY = 5; // plate jumping's entry of the win delays

void JumpingGameManager::Awake() {
    level = JumpingLevelFor(Prefs::SAVELEVELJUMPING());
    for (std::size_t i = 0; i < screenControllers.size() && i < level.screens.size(); ++i)
        if (auto* screen = screenControllers[i].Get()) screen->transform().SetPosition(level.screens[i]);
    PlatesManager* plates = platesManager.Get();
    if (plates) plates->GeneratePlate(level.width, level.height);
    // Nine plates hold 9 * 4 = 36 jumpers, so at most 35 bots beside the player. Without that cap,
    // the search for a free plate in SpawnEnemies might never end.
    const int plateCount = plates ? plates->GetNumberPlate() : 0;
    // Scene values that no grid could honour are brought within what it holds.
    numberEnemySpawn = std::clamp(numberEnemySpawn, 0, std::max(0, plateCount * JUMPERS_PER_PLATE - 1));
    level.maxNumberTruePlate = std::clamp(level.maxNumberTruePlate, 0, std::min(plateCount, 9));
    // Clamped after the maximum and against it, so the two stay in order: with 4 plates, 5 to 6
    // becomes 4 to 4.
    level.minNumberTruePlate = std::clamp(level.minNumberTruePlate, 0, level.maxNumberTruePlate);

    characterSpawnPlate = level.width * level.height / 2;
    characterSpawnIndexInPlate = world().random.Range(0, JUMPERS_PER_PLATE);
    if (auto* player = character.Get()) player->SetCharacterPosition({0, 0, 0});
    if (auto* panel = Panel()) panel->SetActiveInGameUI(false);

    auto& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::Victory, this, &JumpingGameManager::Victory);
    bus.AddObserver(ObserverKey::GameOver, this, &JumpingGameManager::GameOver);
    bus.AddObserver(ObserverKey::EnemyDead, this, &JumpingGameManager::OnEnemyDead);
    bus.AddObserver(ObserverKey::StartGame, this, &JumpingGameManager::StartGame);
    bus.AddObserver(ObserverKey::ReadyGame, this, &JumpingGameManager::ReadyGame);
    bus.AddObserver(ObserverKey::Booster, this, &JumpingGameManager::OnBooster);
}

void JumpingGameManager::OnDestroy() {
    auto& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::Victory, this, &JumpingGameManager::Victory);
    bus.RemoveObserver(ObserverKey::GameOver, this, &JumpingGameManager::GameOver);
    bus.RemoveObserver(ObserverKey::EnemyDead, this, &JumpingGameManager::OnEnemyDead);
    bus.RemoveObserver(ObserverKey::StartGame, this, &JumpingGameManager::StartGame);
    bus.RemoveObserver(ObserverKey::ReadyGame, this, &JumpingGameManager::ReadyGame);
    bus.RemoveObserver(ObserverKey::Booster, this, &JumpingGameManager::OnBooster);
}

JumpingGameUI* JumpingGameManager::Panel() {
    if (!jumpingGameUI) jumpingGameUI = world().FindObjectOfType<JumpingGameUI>(true);
    return jumpingGameUI.Get();
}

void JumpingGameManager::ReadyGame(const std::any&) {
    if (!listEnemy.empty() || isCompleteGame) return; // one crowd a scene
    // Set before spawning, because SpawnEnemies hands this flag to the new bots.
    readyState = true;
    if (auto* player = character.Get()) player->SetReadyState(true);
    SpawnEnemies();
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::Jumping);
    // Counted from the bots made: the player's reserved slot may have cost one.
    if (auto* panel = Panel()) panel->SetNumberEnemyLeft(static_cast<int>(listEnemy.size()));
}

void JumpingGameManager::SpawnEnemies() {
    PlatesManager* plates = platesManager.Get();
    if (!plates || plates->GetNumberPlate() == 0) return;
    engine::Random& random = world().random;
    // Plates in the order first drawn, the player's first.
    std::vector<std::pair<int, int>> counts{{characterSpawnPlate, 1}};
    auto find = [&counts](int plate) {
        return std::find_if(counts.begin(), counts.end(),
                            [plate](auto& entry) { return entry.first == plate; });
    };
    for (int n = 0; n < numberEnemySpawn; ++n) {
        int plate = 0;
        // Draws again while the plate already has four. The player counts as one, and the cap set
        // in Awake leaves a place even for the last bot.
        do {
            plate = random.Range(0, plates->GetNumberPlate());
        } while (find(plate) != counts.end() && find(plate)->second > JUMPERS_PER_PLATE - 1);
        if (auto it = find(plate); it != counts.end())
            ++it->second;
        else
            counts.emplace_back(plate, 1);
    }
    // Takes the player out again, leaving the bots drawn for that plate. They fill slots from 0
    // and skip the player's: of two bots, only one is made if the player has slot 1, but both if
    // it has slot 3.
    counts.front().second -= 1;
    const std::vector<Vector3> centres = plates->GetTargetPositionList();
    engine::World& w = world();
    for (auto [plate, count] : counts) {
        for (int s = 0; s < count; ++s) {
            if (plate == characterSpawnPlate && s == characterSpawnIndexInPlate) continue;
            // At enemyDistance 1 the slots are the corners of a 4 m square: in x and z, slot 0
            // lies at (-2, -2) from the centre, slot 1 at (2, -2), slot 2 at (-2, 2) and slot 3 at
            // (2, 2).
            const Vector3 slot{(static_cast<float>(s % 2) - enemyDistance / 2) * 4, 0,
                               (static_cast<float>(s / 2) - enemyDistance / 2) * 4};
            engine::GameObject* go = w.Instantiate(
                [this](engine::GameObject& body) {
                    if (enemyTemplate) enemyTemplate(body);
                },
                "JumpingGameEnemy", centres[static_cast<std::size_t>(plate)] + slot,
                engine::Quaternion::Euler(0, 180, 0), &gameObject());
            auto* bot = go->GetComponent<JumpingGameEnemy>();
            if (!bot) {
                engine::Log::Warning("plate jumping: the bot template made no JumpingGameEnemy");
                w.Destroy(go);
                continue;
            }
            // The centres go in first: SetReadyState(false) makes a bot pick its target from them
            // straight away.
            bot->SetListMovingPosition(centres);
            bot->SetReadyState(readyState);
            listEnemy.emplace_back(bot);
        }
    }
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->SetupSkinEnemy();
}

void JumpingGameManager::StartGame(const std::any&) {
    PlayGame();
}

void JumpingGameManager::PlayGame() {
    if (!readyState || isCompleteGame) return;
    // Cleared so that a repeated StartGame returns above instead of starting a second set of
    // rounds.
    readyState = false;
    if (auto* player = character.Get()) player->SetReadyState(false);
    for (auto& handle : listEnemy)
        if (auto* bot = handle.Get()) bot->SetReadyState(false);
    if (auto* panel = Panel()) panel->SetActiveInGameUI(true);
    rounds_ = StartSequence(Rounds());
}

void JumpingGameManager::Pause() {
    world().clock.timeScale = 0;
}

void JumpingGameManager::Continue() {
    world().clock.timeScale = 1;
}

void JumpingGameManager::PrepareGame(int round) {
    if (auto* panel = Panel()) panel->SetRoundText(round);
    engine::Random& random = world().random;
    result = random.Range(0, jumping::PICTURE_COUNT);
    // The integer range leaves out its upper end, hence the + 1: limits of 1 and 3 draw 1, 2 or 3.
    const int n = random.Range(level.minNumberTruePlate, level.maxNumberTruePlate + 1);
    const JumpingGameTextures* textures = jumpingGameTextures.Get();
    const std::vector<JumpingPicture> pictures =
        textures ? textures->jumpingGameSpriteTextures : JumpingGameTextures::DefaultPictures();
    if (auto* plates = platesManager.Get())
        plates->SetPlateValue(n, level.maxSamePlateResult, result, pictures);
    // A custom picture list may be shorter than PICTURE_COUNT. The index could then run past its
    // end, so the screens keep what they had.
    if (result >= static_cast<int>(pictures.size())) return;
    for (auto& handle : screenControllers)
        if (auto* screen = handle.Get()) screen->SetValue(pictures[static_cast<std::size_t>(result)].name);
}

// Has to run before TurnAllEnemiesToAPlate, in which the bots choose among the plates handed over
// here.
void JumpingGameManager::RememberForEnemy() {
    PlatesManager* plates = platesManager.Get();
    if (!plates) return;
    for (auto& handle : listEnemy)
        if (auto* bot = handle.Get()) bot->Remember(*plates);
}

void JumpingGameManager::TurnAllEnemiesToAPlate() {
    PlatesManager* plates = platesManager.Get();
    if (!plates) return;
    for (auto& handle : listEnemy)
        if (auto* bot = handle.Get()) bot->RunToAPlate(*plates);
}

void JumpingGameManager::TurnAllEnemiesToFreeRunning() {
    for (auto& handle : listEnemy)
        if (auto* bot = handle.Get()) bot->ContinueRandomRunning();
}

void JumpingGameManager::SetActiveScreens(bool active) {
    for (auto& handle : screenControllers)
        if (auto* screen = handle.Get()) screen->SetActiveScreen(active);
}

// With the default times, an ordinary round takes 3 * (2 + 2) = 12 s of flashes, 5 s of running, 3
// s of result and 3 s of waiting, 23 s in all. The plates handle is read again after each wait,
// because it may have emptied while the sequence slept.
engine::Sequence JumpingGameManager::Rounds() {
    for (int r = 0; r < numberRounds; ++r) {
        PrepareGame(r + 1);
        if (r == numberRounds - 1) {
            // Six flashes of 1 s with 1 s blanks still take 12 s, but each look lasts half as long
            // as the default.
            rememberTime = 6;
            flickTime = 1;
        }
        PlatesManager* plates = platesManager.Get();
        const int count = plates ? plates->GetNumberPlate() : 0;
        // By default the single look, 10 s and a 2 s blank, fills the same 12 s as the flashes it
        // replaces.
        if (r == 0 && haveBoost) {
            if (plates) plates->ShowRandomPlates(count);
            co_await engine::WaitForSeconds(SHOW_ALL_SECONDS);
            if ((plates = platesManager.Get())) plates->SetActivePlateText(false);
            co_await engine::WaitForSeconds(static_cast<float>(flickTime));
        } else {
            for (int f = 0; f < rememberTime; ++f) {
                // Read each flash: the booster may come on between them.
                const int shown =
                    haveBoost ? count : PlatesShownPerFlash(count, level.numberShowPlateDecreaseEachRound, r);
                if ((plates = platesManager.Get())) plates->ShowRandomPlates(shown);
                co_await engine::WaitForSeconds(static_cast<float>(flickTime));
                if ((plates = platesManager.Get())) plates->SetActivePlateText(false);
                co_await engine::WaitForSeconds(static_cast<float>(flickTime));
            }
        }
        SetActiveScreens(true);
        RememberForEnemy();
        TurnAllEnemiesToAPlate();
        co_await engine::WaitForSeconds(static_cast<float>(questionTime));
        if ((plates = platesManager.Get())) {
            plates->SetActivePlateText(true);
            plates->ShowResult();
        }
        co_await engine::WaitForSeconds(static_cast<float>(resultTime));
        if ((plates = platesManager.Get())) {
            plates->ActiveAllPlate();
            plates->SetActivePlateText(false);
        }
        SetActiveScreens(false);
        // Follows the return of the grid, because free runners draw from all plate centres,
        // including those of plates that had vanished.
        TurnAllEnemiesToFreeRunning();
        co_await engine::WaitForSeconds(static_cast<float>(waitingForNextRoundTime));
    }
    // Tested after the last wait, during which the player may still have fallen.
    if (PlayerStanding()) Observer::Instance().Notify(ObserverKey::Victory);
}

bool JumpingGameManager::PlayerStanding() {
    // A player already falling has lost; the "GameOver" of its landing below decides.
    const JumpingGameCharacter* player = character.Get();
    return player && !player->isDead && !player->falled;
}

// The pointer form of any_cast gives null for another payload type, which is then ignored. Set
// before round one, the flag brings the long look; set later, it shows the full grid in the
// flashes that remain.
void JumpingGameManager::OnBooster(const std::any& data) {
    const auto* booster = std::any_cast<BoosterName>(&data);
    if (booster && *booster == BoosterName::SHOW) haveBoost = true;
}

void JumpingGameManager::OnEnemyDead(const std::any& data) {
    auto* const* dead = std::any_cast<JumpingGameEnemy*>(&data);
    // A bot that has just died still exists, so its handle is not empty and must be matched by
    // pointer; expired handles go in the same pass.
    std::erase_if(listEnemy, [dead](const engine::Weak<JumpingGameEnemy>& handle) {
        return !handle || (dead && handle.Get() == *dead);
    });
    if (!listEnemy.empty() || isCompleteGame) return;
    // Stopped before the delay, or the rounds could still take plates away from a player who has
    // outlasted the bots.
    StopSequence(rounds_);
    StartSequence(VictoryAfterLastBot());
}

engine::Sequence JumpingGameManager::VictoryAfterLastBot() {
    co_await engine::WaitForSeconds(VICTORY_AFTER_LAST_BOT);
    // Asked after the wait, since the player may have begun to fall, or the match may have ended,
    // during that second.
    if (!isCompleteGame && PlayerStanding()) Observer::Instance().Notify(ObserverKey::Victory);
}

void JumpingGameManager::Victory(const std::any&) {
    if (isCompleteGame) return;
    isCompleteGame = true;
    if (auto* player = character.Get()) player->FaceCharacterToCam();
    // Ends the rounds and also a VictoryAfterLastBot that is still waiting.
    StopAllSequences();
    if (auto* pop = popEffect.Get()) pop->PlayPopEffect();
    Invoke("IEVictory", 3.0f, [this] {
        HideLevelMap();
        StopAllSounds();
    });
    PlayWinSounds();
    ShowWin(static_cast<float>(PreConsts::WIN_DELAY_TIME[WIN_DELAY_ENTRY]));
}

void JumpingGameManager::GameOver(const std::any&) {
    if (isCompleteGame) return;
    isCompleteGame = true;
    // Uses the same 2 s that ShowLose is given.
    Invoke("IEGameOver", 2.0f, [] { HideLevelMap(); });
    ShowLose(2);
}

} // namespace tenfold
