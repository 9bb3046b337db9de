// The glass jumper's contacts and how its level ends: the fall through a breaking panel and
// the leap from the final panel to the end platform.
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/visual/camera_brain.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_names.h"
#include "minigames/glass_bridge/glass_player.h"
#include "shell/gamemanager.h"
#include "shell/lose_ui.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

using namespace glass;
namespace tw = engine::tween;

static constexpr float SHARD_PUSH_MIN = 5.0f; // impulse on each shard, newton seconds
static constexpr float SHARD_PUSH_MAX = 15.0f;
static constexpr float SHARD_SPIN = 6.0f; // radians per second at most, so the shards tumble apart
static constexpr float WIN_RISE_WAIT = 0.3f;
static constexpr float WIN_POP_WAIT = 0.5f;
static constexpr float FAIL_DELAY = 1.0f;
// Beside the broken row and a little above it, clear of the start platform, looking down after the jumper.
static constexpr engine::Vector3 FALL_CAMERA_OFFSET{8.5f, 2.5f, -2.5f};

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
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
