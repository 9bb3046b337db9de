/*
 * Runs the match from the messages on the Observer bus. StartGame hands out the first marble; each
 * MarbleStop asks for the next, until the supply is used up and the end check decides.
 * MarbleInHole and MarbleOutHole keep the score, and reaching the required number wins at once.
 * The flags isVictory and lost_ exclude each other, and the handlers test them so that late
 * messages cannot reverse a decided level.
 */
#include "minigames/marbles/marble_game_manager.h"

#include <string>

#include "boosters/booster_name.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_entity_manager.h"
#include "minigames/marbles/marble_game_character.h"
#include "minigames/marbles/marble_game_soldier.h"
#include "minigames/marbles/marble_game_ui.h"
#include "minigames/marbles/marble_hole.h"
#include "minigames/marbles/marble_level.h"
#include "shell/gamemanager.h"
#include "shell/level_end.h"
#include "shell/pop_effect.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold {

// The pointer form of any_cast gives null instead of throwing when the payload holds another type.
// The sender must store exactly a Marble*.
Marble* MarbleFromPayload(const std::any& data) {
    const auto* marble = std::any_cast<Marble*>(&data);
    return marble ? *marble : nullptr;
}

static void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

static void SetHoleShown(const engine::Weak<MarbleHole>& hole, bool shown) {
    if (MarbleHole* h = hole.Get()) h->gameObject().SetActive(shown);
}

// The level's numbers have to be in place before OpenHoles reads them, and before the bus can
// deliver a message that depends on them.
void MarbleGameManager::Start() {
    currentLevel = Prefs::SAVELEVELMARBEL();
    const MarbleLevel level = MarbleLevelFor(currentLevel);
    numberMarbleInTotal = level.numberMarbleInTotal;
    numberMarbleRequired = level.numberMarbleRequired;
    numberHoleOpen = level.numberHoleOpen;
    OpenHoles();
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::StartGame, this, &MarbleGameManager::OnStartGame);
    bus.AddObserver(ObserverKey::MarbleStop, this, &MarbleGameManager::OnMarbleStop);
    bus.AddObserver(ObserverKey::MarbleInHole, this, &MarbleGameManager::OnMarbleInHole);
    bus.AddObserver(ObserverKey::MarbleOutHole, this, &MarbleGameManager::OnMarbleOutHole);
    bus.AddObserver(ObserverKey::Booster, this, &MarbleGameManager::OnBooster);
    subscribed_ = true;
}

// An object destroyed before its Start ran has nothing to remove.
void MarbleGameManager::OnDestroy() {
    if (!subscribed_) return;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::StartGame, this, &MarbleGameManager::OnStartGame);
    bus.RemoveObserver(ObserverKey::MarbleStop, this, &MarbleGameManager::OnMarbleStop);
    bus.RemoveObserver(ObserverKey::MarbleInHole, this, &MarbleGameManager::OnMarbleInHole);
    bus.RemoveObserver(ObserverKey::MarbleOutHole, this, &MarbleGameManager::OnMarbleOutHole);
    bus.RemoveObserver(ObserverKey::Booster, this, &MarbleGameManager::OnBooster);
}

// Opens the first numberHoleOpen holes and covers the rest: with 3, holes 0 to 2 are open and the
// others get lids. With 1 it is hole 0, which matches the initial openingHoleIndex. The loop runs
// to the longer list, so each access checks its own size.
void MarbleGameManager::OpenHoles() {
    for (std::size_t i = 0; i < listHole.size() || i < listLid.size(); ++i) {
        const bool open = static_cast<int>(i) < numberHoleOpen;
        if (i < listLid.size()) SetShown(listLid[i], !open);
        if (i < listHole.size()) SetHoleShown(listHole[i], open);
    }
}

void MarbleGameManager::ShowRemaining() {
    if (MarbleGameUI* ui = marbleGameUI.Get())
        ui->SetMarbleRemaining(numberMarbleInTotal - numberMarbleSpawned);
}

void MarbleGameManager::ShowScore() {
    if (MarbleGameUI* ui = marbleGameUI.Get())
        ui->SetMarbleInHole(std::to_string(numberMarbleInHole) + "/" + std::to_string(numberMarbleRequired));
}

// A repeated StartGame would otherwise spawn a second marble while the first is still in hand.
void MarbleGameManager::OnStartGame(const std::any&) {
    if (started_) return;
    started_ = true;
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::Marble);
    ShowScore();
    ShowRemaining();
    SpawnMarble();
}

// Hands out the next marble, or starts the end check when none is left and the score is short. A
// marble counts as spawned once it has really been made, so a failed spawn uses up nothing.
void MarbleGameManager::SpawnMarble() {
    if (numberMarbleSpawned < numberMarbleInTotal) {
        MarbleEntityManager* factory = marbleEntityManager.Get();
        Marble* made = factory ? factory->Spawn() : nullptr;
        if (!made) return;
        ++numberMarbleSpawned;
        // It stays hidden until the throw's release activates it. The screen starts its aiming on
        // the notification below, so marble and marbleReady are set before it goes out.
        made->gameObject().SetActive(false);
        marble = made;
        marbleReady = true;
        Observer::Instance().Notify(ObserverKey::SpawnNewMarble);
    } else if (numberMarbleInHole < numberMarbleRequired) {
        GameOver();
    }
}

// The count is shown before the next marble is taken, so it includes the one about to be in hand:
// with 4 in total and 1 thrown it reads 3.
void MarbleGameManager::OnMarbleStop(const std::any&) {
    if (isVictory || lost_) return;
    ShowRemaining();
    SpawnMarble();
}

void MarbleGameManager::OnMarbleInHole(const std::any& data) {
    Marble* scored = MarbleFromPayload(data);
    if (!scored || lost_) return;
    // One marble may report the same hole more than once; while it is in the list it scores a
    // single time.
    for (auto& counted : listMarbleInHole)
        if (counted.Get() == scored) return;
    listMarbleInHole.emplace_back(scored);
    ++numberMarbleInHole;
    ShowScore();
    if (numberMarbleInHole >= numberMarbleRequired) Victory();
    if (numberHoleOpen == 1) MoveOpenHole();
}

// Takes back the point of a marble that leaves its hole, if it was counted. Once the level is
// decided the score stands.
void MarbleGameManager::OnMarbleOutHole(const std::any& data) {
    Marble* left = MarbleFromPayload(data);
    if (!left || lost_ || isVictory) return;
    for (auto it = listMarbleInHole.begin(); it != listMarbleInHole.end(); ++it)
        if (it->Get() == left) {
            listMarbleInHole.erase(it);
            --numberMarbleInHole;
            ShowScore();
            return;
        }
}

// Closes the current hole and opens a different one, drawing again until the index differs. For a
// moment neither is open, and openingHoleIndex moves last because the closing steps still need the
// old value.
void MarbleGameManager::MoveOpenHole() {
    const int holes = static_cast<int>(listHole.size());
    // With fewer than two holes there is nowhere else to go.
    if (holes < 2) return;
    int next = openingHoleIndex;
    while (next == openingHoleIndex) next = world().random.Range(0, holes);
    if (openingHoleIndex >= 0 && openingHoleIndex < holes) {
        if (static_cast<std::size_t>(openingHoleIndex) < listLid.size())
            SetShown(listLid[static_cast<std::size_t>(openingHoleIndex)], true);
        if (MarbleHole* old = listHole[static_cast<std::size_t>(openingHoleIndex)].Get()) {
            old->DeActiveMarbleInHole();
            old->gameObject().SetActive(false);
        }
    }
    if (static_cast<std::size_t>(next) < listLid.size())
        SetShown(listLid[static_cast<std::size_t>(next)], false);
    SetHoleShown(listHole[static_cast<std::size_t>(next)], true);
    openingHoleIndex = next;
}

void MarbleGameManager::PlayHoleInEffect(engine::Vector3 position) {
    engine::visual::ParticleSystem* effect = holeInEffect.Get();
    if (!effect) return;
    effect->transform().SetPosition(position);
    effect->Play();
}

void MarbleGameManager::GameOver() {
    StartSequence(EndCheck());
}

// Waits, then looks at everything afresh, since a score or a booster may have arrived during the
// second.
engine::Sequence MarbleGameManager::EndCheck() {
    // The last marble stops before a hole can count it: a second lets it still win.
    co_await engine::WaitForSeconds(END_CHECK_SECONDS);
    if (isVictory || lost_) co_return;
    // A booster that brought more marbles meanwhile keeps the level going.
    if (numberMarbleSpawned < numberMarbleInTotal) {
        SpawnMarble();
        co_return;
    }
    // Set before the shot is played, so a marble that drops in from here on is ignored. The lose
    // screen follows 2 seconds later.
    lost_ = true;
    if (MarbleGameUI* ui = marbleGameUI.Get()) ui->HideUI();
    if (MarbleGameSoldier* guard = soldier.Get()) guard->PlayShootEffect();
    if (MarbleGameCharacter* thrower = character.Get()) thrower->PlayDieEffect();
    Invoke("IEGameOver", GAME_OVER_SECONDS, [this] {
        HideLevelMap();
        ShowLose(2);
    });
}

// Both flags are tested because further scores can still call this after the win.
void MarbleGameManager::Victory() {
    if (isVictory || lost_) return;
    isVictory = true;
    if (MarbleGameUI* ui = marbleGameUI.Get()) ui->HideUI();
    if (MarbleGameSoldier* guard = soldier.Get()) guard->Defeat();
    if (MarbleGameCharacter* thrower = character.Get()) thrower->Win();
    if (PopEffect* pop = popEffect.Get()) pop->PlayPopEffect();
    // This also ends an EndCheck that is still waiting, as the level is already decided.
    StopAllSequences();
    Invoke("IEVictory", VICTORY_SECONDS, [this] {
        HideLevelMap();
        StopAllSounds();
        PlayWinSounds();
        ShowWin(static_cast<float>(PreConsts::WIN_DELAY_TIME[static_cast<std::size_t>(Stages::marble)]));
    });
}

void MarbleGameManager::OnBooster(const std::any& data) {
    const std::optional<BoosterName> booster = BoosterFromPayload(data);
    if (!booster) return;
    // All holes in the list get their black hole, closed ones included, so it is already switched
    // on when a closed hole opens later.
    if (*booster == BoosterName::BLACKHOLE) {
        for (auto& hole : listHole)
            if (MarbleHole* h = hole.Get()) h->SetActiveBlackHole(true);
    } else if (*booster == BoosterName::MARBLES) {
        // Doubles the whole supply, not just what is left: with 4 in total and 3 spawned, the
        // total becomes 8 and 5 remain.
        numberMarbleInTotal *= 2;
        ShowRemaining();
    }
}

} // namespace tenfold
