#include "minigames/glass_bridge/glass_player.h"

#include <cmath>

#include "boosters/booster_name.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/visual/camera_brain.h"
#include "framework/observer.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_names.h"
#include "shell/game_play_ui.h"
#include "shell/gamemanager.h"
#include "shell/lose_ui.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

using namespace glass;
namespace tw = engine::tween;

static constexpr float SHARD_PUSH_MIN = 5.0f; // impulse on each shard, newton seconds
static constexpr float SHARD_PUSH_MAX = 15.0f;
static constexpr float SECOND_JUMP_PAUSE = 0.1f;
static constexpr float WIN_RISE_WAIT = 0.3f;
static constexpr float WIN_POP_WAIT = 0.5f;
static constexpr float FAIL_DELAY = 1.0f;
static constexpr float SHARD_SPIN = 6.0f; // radians per second at most, so the shards tumble apart
// Beside the broken row and a little above it, clear of the start platform, looking down after the jumper.
static constexpr engine::Vector3 FALL_CAMERA_OFFSET{8.5f, 2.5f, -2.5f};

static GamePlayUI* GamePlay() {
    UIManager* ui = UIManager::ins.Get();
    return ui ? ui->gamePlay.Get() : nullptr;
}

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

void glassPlayer::Awake() {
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

bool glassPlayer::ThreePanels() const {
    return Prefs::SAVELEVELGLASS() > 3;
}

std::optional<float> glassPlayer::LandingX(int dir) const {
    if (!ThreePanels()) {
        if (dir == 0) return COUPLE_X[1];
        if (dir == 2) return COUPLE_X[0];
        return std::nullopt;
    }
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
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void glassPlayer::Leap(float height) {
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
    ++currentGlassBoxIndex;
    if (auto* a = anim.Get()) a->SetBool(PARAM_JUMP_FLY, true);
    Leap(BRIDGE_Y);

    const std::optional<float> sideways = LandingX(dir);
    const float landingX = sideways.value_or(three ? TRIPLE_X[currentPos] : transform().position().x);
    // The last row ends the bridge: a double step never carries on past it.
    const bool carryOn = doubleStep && !bridge->IsFinalRow(currentGlassBoxIndex) &&
                         ColumnAt(currentGlassBoxIndex, landingX) == bridge->SafeColumn(currentGlassBoxIndex);
    if (carryOn) {
        // The second jump starts when the sideways move ends, so there is always one.
        tw::MoveX(transform(), landingX, JUMP_SECONDS).OnComplete([this] { MoveToNextRightGlass(); });
    } else {
        if (sideways) tw::MoveX(transform(), *sideways, JUMP_SECONDS);
        StartLandingTimer();
    }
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
    if (!panel) {
        // Nowhere to carry on to: the jumper stands where it landed.
        StartLandingTimer();
        co_return;
    }
    currentGlassBoxIndex = row;
    engine::anim::Animator* a = anim.Get();
    if (a) a->SetBool(PARAM_JUMP_FLY, false);
    co_await engine::WaitForSeconds(SECOND_JUMP_PAUSE);
    if (isDead || gameOver) co_return;
    if (auto* again = anim.Get()) again->SetBool(PARAM_JUMP_FLY, true);
    const float x = panel->transform().position().x;
    Leap(DOUBLE_STEP_Y);
    tw::MoveX(transform(), x, JUMP_SECONDS);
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

void glassPlayer::OnTriggerEnter(engine::physics::Collider& other) {
    engine::GameObject& panel = other.gameObject();
    // One result per level: nothing breaks after the finish, and nothing wins after a fall.
    if (isDead || gameOver) return;
    if (panel.CompareTag(PreConsts::TAG_BREAK)) {
        Break(panel);
    } else if (panel.CompareTag(PreConsts::TAG_FINAL)) {
        gameOver = true;
        landedZ_ = panel.transform().position().z;
        EndMovement();
    }
}

void glassPlayer::Break(engine::GameObject& panel) {
    if (auto* source = audio.Get()) source->Play();
    SetActive(indicator, false);
    if (auto* capsule = capsuleCollider.Get()) capsule->isTrigger = false;
    if (auto* body = rb.Get())
        body->constraints = engine::physics::RigidbodyConstraints::FreezePositionX |
                            engine::physics::RigidbodyConstraints::FreezePositionZ |
                            engine::physics::RigidbodyConstraints::FreezeRotationX |
                            engine::physics::RigidbodyConstraints::FreezeRotationZ;
    isDead = true;
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->gameOver = true;
    DieGlass();
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_BROKEN_GLASS);
    const engine::Vector3 back = transform().forward();
    for (engine::Transform* shard : panel.transform().children()) {
        auto* body = shard->gameObject().GetComponent<engine::physics::Rigidbody>();
        if (!body) continue;
        body->isKinematic = false;
        body->useGravity = true;
        body->AddForce(back * -world().random.Range(SHARD_PUSH_MIN, SHARD_PUSH_MAX),
                       engine::physics::ForceMode::Impulse);
        engine::Random& random = world().random;
        body->SetAngularVelocity({random.Range(-SHARD_SPIN, SHARD_SPIN),
                                  random.Range(-SHARD_SPIN, SHARD_SPIN),
                                  random.Range(-SHARD_SPIN, SHARD_SPIN)});
    }
    if (auto* fallCam = finalCam.Get()) {
        engine::Vector3 offset = FALL_CAMERA_OFFSET;
        if (transform().position().x < 0) offset.x = -offset.x; // on the jumper's own side of the bridge
        fallCam->transform().SetPosition(transform().position() + offset);
        fallCam->SetActive(true);
        // The opening switched the camera driver off; the fall camera needs it back.
        if (auto* brain = GlassCntrl ? GlassCntrl->cameraBrain.Get() : nullptr) brain->SetEnabled(true);
    }
    // The fall is straight down from where the panel gave way.
    tw::KillTweens(transform());
    IsKinematic(false);
    if (UIManager* ui = UIManager::ins.Get())
        if (LoseUI* lose = ui->loseUI.Get()) lose->Fail(FAIL_DELAY);
}

void glassPlayer::EndMovement() {
    if (winning_ || isDead) return;
    winning_ = true;
    gameOver = true;
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->gameOver = true;
    StartSequence(Winning());
}

engine::Sequence glassPlayer::Winning() {
    SetActive(indicator, false);
    co_await engine::WaitForSeconds(WIN_RISE_WAIT);
    // The landing jump may still be under way; the leap to the end platform takes over from it.
    tw::KillTweens(transform());
    if (auto* rig = camObj.Get()) tw::KillTweens(rig->transform());
    // From the final panel itself: the jumper may not have reached its middle yet.
    const float z = landedZ_.value_or(transform().position().z) + GOAL_JUMP_Z;
    tw::MoveZ(transform(), z, JUMP_SECONDS);
    tw::MoveY(transform(), GOAL_Y, RISE_SECONDS);
    tw::MoveX(transform(), 0, JUMP_SECONDS);
    if (auto* rig = camObj.Get()) {
        tw::MoveZ(rig->transform(), z, JUMP_SECONDS);
        tw::MoveY(rig->transform(), GOAL_Y, RISE_SECONDS);
    }
    if (auto* a = anim.Get()) a->SetTrigger(TRIGGER_JUMP_GOAL);
    co_await engine::WaitForSeconds(WIN_POP_WAIT);
    if (auto* pop = popEffect.Get()) pop->PlayPopEffect();
    tw::LocalRotate(transform(), engine::Vector3::Zero(), RISE_SECONDS);
    if (UIManager* ui = UIManager::ins.Get())
        if (WinUI* win = ui->winUI.Get()) win->Win(static_cast<float>(PreConsts::WIN_DELAY_TIME[3]));
}

void glassPlayer::DieGlass() {
    if (auto* a = anim.Get()) a->Play(STATE_FALL);
}

void glassPlayer::IsKinematic(bool option) {
    engine::physics::Rigidbody* body = rb.Get();
    if (!body) return;
    body->isKinematic = option;
    body->useGravity = !option;
    // A kinematic body keeps the speed it was carried at when it turns dynamic; the fall
    // starts from rest.
    if (!option) body->SetVelocity(engine::Vector3::Zero());
}

} // namespace tenfold
