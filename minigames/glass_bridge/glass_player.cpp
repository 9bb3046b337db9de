/*
 * Turns arrow presses into timed leaps along the bridge. Movement checks that a jump may start,
 * sets canJump, advances the row and launches Leap with a sideways tween. Then either
 * StartLandingTimer clears canJump after the flight or, when the double step applies, the end of
 * the sideways tween starts NextRightGlass, which makes a second leap and starts the same timer.
 * Presses are ignored while canJump is set, so a path on which play goes on has to reach that
 * timer.
 */
#include "minigames/glass_bridge/glass_player.h"

#include <cmath>

#include "boosters/booster_name.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "framework/observer.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_names.h"
#include "shell/game_play_ui.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold {

using namespace glass;
namespace tw = engine::tween;

static constexpr float SECOND_JUMP_PAUSE = 0.1f;

static GamePlayUI* GamePlay() {
    UIManager* ui = UIManager::ins.Get();
    return ui ? ui->gamePlay.Get() : nullptr;
}

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

void glassPlayer::Awake() {
    // Tweens alone carry the jumper until Break hands the body to gravity.
    IsKinematic(true);
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &glassPlayer::OnBooster);
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &glassPlayer::OnReadyGame);
}

void glassPlayer::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &glassPlayer::OnBooster);
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &glassPlayer::OnReadyGame);
}

void glassPlayer::OnReadyGame(const std::any&) {
    if (auto* a = anim.Get()) a->SetTrigger(TRIGGER_READY);
}

void glassPlayer::OnBooster(const std::any& data) {
    const std::optional<BoosterName> booster = BoosterFromPayload(data);
    if (booster && *booster == BoosterName::DOUBLESTEP) doubleStep = true;
}

// Level 3 counts as two panels and level 4 as three. SpawnGlass takes its width from BridgeFor, so
// the two must agree or jumps aim at the wrong x.
bool glassPlayer::ThreePanels() const {
    return Prefs::SAVELEVELGLASS() > 3;
}

std::optional<float> glassPlayer::LandingX(int dir) const {
    // With two panels the press alone decides: 0 gives x 2, 2 gives x -2, whatever currentPos
    // holds.
    if (!ThreePanels()) {
        if (dir == 0) return COUPLE_X[1];
        if (dir == 2) return COUPLE_X[0];
        return std::nullopt;
    }
    // From the middle, position 1, a press of 0 gives 2 and so x 4; a press of 1 keeps the
    // position and still returns its x.
    const int next = currentPos + (dir == 0 ? 1 : dir == 2 ? -1 : 0);
    if (next < 0 || next > 2) return std::nullopt;
    return TRIPLE_X[next];
}

int glassPlayer::ColumnAt(int row, float x) const {
    const glassCntrl* bridge = GlassCntrl.Get();
    const GlassBox* box = bridge ? bridge->Row(row) : nullptr;
    if (!box) return -1;
    // Panels are told apart by where they lie, so a row laid out another way still resolves.
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < box->glass.size(); ++i) {
        const engine::GameObject* panel = box->glass[i].Get();
        if (!panel) continue;
        const float distance = std::abs(panel->transform().position().x - x);
        // The strict comparison keeps the lower column on a tie.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void glassPlayer::Leap(float height) {
    // The rig gets the same absolute target, so both end the leap at one z; from z 0 the first
    // leap goes to 5.3.
    const float z = transform().position().z + JUMP_Z;
    tw::MoveZ(transform(), z, JUMP_SECONDS);
    tw::MoveY(transform(), height, RISE_SECONDS);
    if (auto* rig = camObj.Get()) {
        tw::MoveZ(rig->transform(), z, JUMP_SECONDS);
        tw::MoveY(rig->transform(), height, RISE_SECONDS);
    }
    if (auto* source = Jumpaudio.Get()) source->Play();
}

void glassPlayer::StartLandingTimer() {
    Invoke("Landing", JUMP_SECONDS, [this] {
        // After a win the goal leap has taken over the animator, and presses stay locked.
        if (gameOver) return;
        if (auto* a = anim.Get()) a->SetBool(PARAM_JUMP_FLY, false);
        canJump = false;
    });
}

void glassPlayer::Movement(int dir) {
    const glassCntrl* bridge = GlassCntrl.Get();
    if (isDead || canJump || gameOver || !bridge || !bridge->startGame) return;
    if (dir < 0 || dir > 2) return;
    const bool three = ThreePanels();
    const int next = currentPos + (dir == 0 ? 1 : dir == 2 ? -1 : 0);
    // Off the side of a three-panel row there is no panel to land on.
    if (three && (next < 0 || next > 2)) return;
    if (currentGlassBoxIndex + 1 >= bridge->RowCount()) return;

    canJump = true;
    // The row counts from take-off, so the checks below already ask about the row being flown to.
    ++currentGlassBoxIndex;
    if (auto* a = anim.Get()) a->SetBool(PARAM_JUMP_FLY, true);
    Leap(BRIDGE_Y);

    const std::optional<float> sideways = LandingX(dir);
    // A straight press on two panels has no sideways target, so the column check falls back to the
    // current x.
    const float landingX = sideways.value_or(three ? TRIPLE_X[currentPos] : transform().position().x);
    // The last row ends the bridge: a double step never carries on past it.
    const bool carryOn = doubleStep && !bridge->IsFinalRow(currentGlassBoxIndex) &&
                         ColumnAt(currentGlassBoxIndex, landingX) == bridge->SafeColumn(currentGlassBoxIndex);
    // canJump stays set through this branch until NextRightGlass starts the timer.
    if (carryOn) {
        // The second jump starts when the sideways move ends, so there is always one.
        tw::MoveX(transform(), landingX, JUMP_SECONDS).OnComplete([this] { MoveToNextRightGlass(); });
    } else {
        if (sideways) tw::MoveX(transform(), *sideways, JUMP_SECONDS);
        StartLandingTimer();
    }
    // Three-panel positions were checked above; a two-panel one can come out as -1 or 3 and is
    // clamped.
    currentPos = three ? next : std::clamp(next, 0, 2);
    SetActiveButton();
}

void glassPlayer::SetActiveButton() {
    if (!ThreePanels()) return;
    GamePlayUI* play = GamePlay();
    if (!play || currentPos < 0 || currentPos > 2) return;
    SetActive(play->leftArrow, currentPos != 0);
    SetActive(play->rightArrow, currentPos != 2);
    SetActive(play->midArrow, true);
}

void glassPlayer::MoveToNextRightGlass() {
    // A win or a fall may have come while the tween ran.
    if (isDead || gameOver) return;
    StartSequence(NextRightGlass());
}

engine::Sequence glassPlayer::NextRightGlass() {
    const glassCntrl* bridge = GlassCntrl.Get();
    const int row = currentGlassBoxIndex + 1;
    const GlassBox* box = bridge ? bridge->Row(row) : nullptr;
    const int column = bridge ? bridge->SafeColumn(row) : -1;
    const engine::GameObject* panel = box && column >= 0 && column < static_cast<int>(box->glass.size())
                                          ? box->glass[static_cast<std::size_t>(column)].Get()
                                          : nullptr;
    // Without the timer in this branch canJump would stay set and lock out every later press.
    if (!panel) {
        // Nowhere to carry on to: the jumper stands where it landed.
        StartLandingTimer();
        co_return;
    }
    currentGlassBoxIndex = row;
    engine::anim::Animator* a = anim.Get();
    // Lowered for the pause and raised again after it, so the animator sees two separate jumps.
    if (a) a->SetBool(PARAM_JUMP_FLY, false);
    co_await engine::WaitForSeconds(SECOND_JUMP_PAUSE);
    // Checked again because a contact can end the level during the pause.
    if (isDead || gameOver) co_return;
    if (auto* again = anim.Get()) again->SetBool(PARAM_JUMP_FLY, true);
    const float x = panel->transform().position().x;
    // This lands half a unit above BRIDGE_Y; the next ordinary leap comes back down to it.
    Leap(DOUBLE_STEP_Y);
    tw::MoveX(transform(), x, JUMP_SECONDS);
    // The panel was picked by column, not by a press, so the position is worked back from its x:
    // 3.5 lies nearest 4 and gives 2.
    if (ThreePanels()) {
        int nearest = 0;
        for (int p = 1; p < 3; ++p)
            if (std::abs(TRIPLE_X[p] - x) < std::abs(TRIPLE_X[nearest] - x)) nearest = p;
        currentPos = nearest;
    } else {
        currentPos = x < 0 ? 0 : 2;
    }
    SetActiveButton();
    StartLandingTimer();
}

} // namespace tenfold
