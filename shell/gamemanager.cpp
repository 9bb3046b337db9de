/*
 * Runs what a level scene needs whichever minigame it holds, and is reached through one weak
 * static set in Awake and dropped in OnDestroy. Enabling it starts two sequences, the opening of
 * the first map and the free-spin countdown, each held by a handle through which a later call can
 * stop it. The countdown keeps its remaining seconds in Prefs, not in the object, so the next
 * scene can carry on from them. Screens are looked up through UIManager at each use and skipped
 * when absent.
 */
#include "shell/gamemanager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/sequence/sequence.h"
#include "shell/home_ui.h"
#include "shell/prefs.h"
#include "shell/reward_screens.h"
#include "shell/shell_ads.h"
#include "shell/shell_texts.h"
#include "shell/ui_manager.h"
#include "shell/visual_hooks.h"
#include "shell/weighted_pick.h"

namespace tenfold {

engine::Weak<Gamemanager> Gamemanager::ins;

static constexpr float REVEAL_SECONDS = 1.5f;

void Gamemanager::Awake() {
    ins = this;
}

void Gamemanager::OnDestroy() {
    // If another manager has claimed the static since, its claim stays.
    if (ins == this) ins.Reset();
}

void Gamemanager::OnEnable() {
    opening_ = StartSequence(OpeningOfMap1());
    if (skinnedMesh) DressPlayer();
    TimeSpin();
}

void Gamemanager::Start() {
    world().clock.targetFrameRate = 60;
    ShowBanner();
}

void Gamemanager::DressPlayer() {
    int current = Prefs::SAVESKINCURRENT();
    const bool inTable = current >= 0 && current < static_cast<int>(dataSkins.size());
    // A stored skin outside the table, or one no longer owned, falls back to the one everyone has.
    if (!inTable || !Prefs::GETHAVESKIN(current)) {
        current = 0;
        Prefs::SetSAVESKINCURRENT(0);
    }
    // With an empty table even the fallback index 0 is out of range, so the lookup below must not
    // be reached.
    WARN_RETURN_IF(dataSkins.empty(), "Gamemanager: the skin table is empty");
    ApplySkinMaterial(skinnedMesh, dataSkins[static_cast<std::size_t>(current)].material);
}

void Gamemanager::StartAI(float delay) {
    auto bots = enemiesList; // a bot may leave the race while it is told to run
    for (auto& bot : bots)
        if (RaceBot* b = bot.Get()) b->StartRun(delay);
}

void Gamemanager::StopAI(float timeMin, float timeMax) {
    auto bots = enemiesList;
    for (auto& bot : bots)
        if (RaceBot* b = bot.Get()) b->IeTimeStopEnemy(timeMin, timeMax);
    // Emptied only after the bots have been told, and whether or not they still exist.
    DummyList.clear();
}

int Gamemanager::CustomRandom(std::span<const int> allRate) {
    return WeightedPick(allRate, world().random);
}

// Entries already in `t` are kept, so a caller that wants only the unowned ids passes an empty
// vector.
void Gamemanager::AddSkin(std::vector<int>& t) const {
    for (std::size_t i = 1; i < dataSkins.size(); ++i)
        if (!Prefs::GETHAVESKIN(dataSkins[i].id)) t.push_back(dataSkins[i].id);
}

void Gamemanager::UpdateCoin(bool _isPlus, int _coin) {
    // Widening before the minus sign keeps the negation from overflowing even for the lowest int.
    // `_coin` is an amount, not a signed change: (false, 50) adds -50.
    Prefs::AddSAVEMONEY(_isPlus ? static_cast<long long>(_coin) : -static_cast<long long>(_coin));
}

// Stopping the old run first keeps two reveals from overlapping. Once a reveal has finished, the
// new sequence ends immediately.
void Gamemanager::WaitPlayerToPlayGame() {
    StopSequence(opening_);
    opening_ = StartSequence(OpeningOfMap1());
}

// Rewrites ownership for the whole table but leaves the stored current skin alone; DressPlayer
// resets that to 0 on its next run if it finds it not owned.
void Gamemanager::CreateSound() {
    for (std::size_t i = 0; i < dataSkins.size(); ++i) {
        Prefs::SETHAVESKIN(dataSkins[i].id, i == 0);
        dataSkins[i].skinUsing = i == 0;
    }
}

static HomeUI* HomeScreen() {
    UIManager* ui = UIManager::ins.Get();
    return ui ? ui->homeUI.Get() : nullptr;
}

engine::Sequence Gamemanager::OpeningOfMap1() {
    // setupMap1 is set only on the last line, so a reveal stopped halfway starts over when the
    // sequence is started again.
    if (nameMap != NameMap::MAP1 || setupMap1) co_return;
    co_await engine::NextFrame();
    if (HomeUI* home = HomeScreen()) home->CheckMap1(false);
    if (auto* camera = world().FindObjectOfType<DollCamera>())
        camera->PlayAnim("GreenReady");
    else
        engine::Log::Warning("Gamemanager: the first map has no doll camera for its opening shot");
    co_await engine::WaitForSeconds(0.1f);
    if (enemiesList.empty()) {
        // Nothing to reveal: give the player the home screen's buttons back at once.
        if (HomeUI* home = HomeScreen()) home->CheckMap1(true);
        // setupMap1 stays false here, so a later WaitPlayerToPlayGame can still play the reveal
        // once bots are listed.
        co_return;
    }
    // Bots are drawn from a copy, because enemiesList must still hold them all for the race.
    auto hidden = enemiesList;
    timeWaitPlayGame = REVEAL_SECONDS;
    float remaining = REVEAL_SECONDS;
    // Spreads the reveal evenly: 5 bots give a step of 0.3 s. The empty list has returned above,
    // so this never divides by zero.
    const float step = REVEAL_SECONDS / static_cast<float>(enemiesList.size());
    while (remaining > 0.01f && !hidden.empty()) {
        const int pick = world().random.Range(0, static_cast<int>(hidden.size()));
        if (RaceBot* bot = hidden[static_cast<std::size_t>(pick)].Get()) bot->gameObject().SetActive(true);
        hidden.erase(hidden.begin() + pick);
        remaining -= step;
        co_await engine::WaitForSeconds(step);
    }
    co_await engine::WaitForSeconds(0.2f);
    if (HomeUI* home = HomeScreen()) home->CheckMap1(true);
    setupMap1 = true;
}

void Gamemanager::TimeSpin() {
    if (Prefs::SAVEFREESPIN() > 0) {
        // A countdown still running reads this 0 at its next tick and ends without granting a
        // spin.
        Prefs::SetSAVETIMESPINUI(0);
        return;
    }
    // One countdown at a time: a second one would tick twice a second.
    StopSequence(corCountTimeSpin);
    corCountTimeSpin = StartSequence(CountTimeSpin());
}

void Gamemanager::StopTimeSpin() {
    StopSequence(corCountTimeSpin);
    // Without this reset the next OnEnable would resume the countdown from the stored seconds.
    Prefs::SetSAVETIMESPINUI(0);
    SetSpinLabel(false);
}

void Gamemanager::SetSpinLabel(bool visible, const std::string& text) {
    // Through the switcher: the wheel's own static is empty until its screen has been shown.
    UIManager* ui = UIManager::ins.Get();
    SpinUIBase* spin = ui ? ui->spinUI.Get() : nullptr;
    engine::ui::Text* label = spin ? spin->timeDayli.Get() : nullptr;
    if (!label) return;
    label->gameObject().SetActive(visible);
    if (visible) label->SetText(text);
}

engine::Sequence Gamemanager::CountTimeSpin() {
    co_await engine::NextFrame();
    if (Prefs::SAVETIMESPINUI() <= 0) {
        if (Prefs::SAVETIMESPINUI() < 0) Prefs::SetSAVETIMESPINUI(0);
        SetSpinLabel(false);
        co_return;
    }
    while (true) {
        // Read afresh on each pass, so a change made to the store elsewhere takes effect. From a
        // stored 3 the label shows 2, then 1, and the third pass reaches 0 and grants the spin,
        // after two waits.
        int left = Prefs::SAVETIMESPINUI();
        if (left <= 0) co_return;
        --left;
        Prefs::SetSAVETIMESPINUI(left); // stored every tick: a scene change resumes from here
        SetSpinLabel(true, FreeSpinLabel(left));
        if (left == 0) {
            // The spin is granted whether or not this scene has a wheel screen to update.
            Prefs::AddSAVEFREESPIN(1);
            UIManager* ui = UIManager::ins.Get();
            if (SpinUIBase* spin = ui ? ui->spinUI.Get() : nullptr) spin->SetFreeSpinValue();
            SetSpinLabel(false);
            co_return;
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

} // namespace tenfold
