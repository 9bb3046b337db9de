/*
 * Moves the runner and decides how its level ends. Update picks one source of horizontal motion (a
 * push, a slide or the joystick), adds playerVelocity and passes the sum to the character mover in
 * one call. Finish and DeadMethod both test the manager's gameOver and then set it, so whichever
 * comes first shuts out the other and also stops Update through ShouldMove. Both hide the map
 * later through a delayed call.
 */
#include "minigames/red_light_green_light/player.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/visual/camera.h"
#include "framework/observer.h"
#include "minigames/red_light_green_light/red_light_names.h"
#include "shell/falling_body.h"
#include "shell/gamemanager.h"
#include "shell/hit_feedback.h"
#include "shell/lose_ui.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

using engine::Vector3;

// Metres per second at the head: a shot throws the runner onto its back.
static constexpr float SHOT_KNOCK_SPEED = 3.0f;

player* ScenePlayer() {
    Gamemanager* manager = Gamemanager::ins.Get();
    return manager ? dynamic_cast<player*>(manager->player.Get()) : nullptr;
}

static void Sound(const char* name, bool play) {
    if (SoundPlayer* sound = SoundPlayer::Get()) play ? sound->PlayOther(name) : sound->StopOther(name);
}

player::player() {
    RegisterAnimationEvent(redlight::EVENT_BLOOD, [this] { ParticleSystemBlood(); });
}

void player::Awake() {
    if (auto* relay = animationEvent.Get()) relay->action.Set(*this, [this] { canNotRun = false; });
    rbs.clear();
    // The runner's own body is left out, so an empty list means it has no ragdoll and IsKinematic
    // calls Fall. The list must be filled before IsKinematic(true), which walks it.
    for (auto* body : gameObject().GetComponentsInChildren<engine::physics::Rigidbody>(true))
        if (&body->gameObject() != &gameObject()) rbs.emplace_back(body);
    IsKinematic(true);
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &player::StartGame);
}

void player::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &player::StartGame);
}

engine::physics::CharacterController* player::Mover() {
    if (!_characterController) _characterController = GetComponent<engine::physics::CharacterController>();
    return _characterController.Get();
}

void player::StartGame(const std::any&) {
    Gamemanager* manager = Gamemanager::ins.Get();
    if (!manager || manager->levels != Stages::green) return;
    // The mover stays off during the one-second turn, and Update drops its displacement while it
    // is off.
    if (auto* mover = Mover()) mover->SetEnabled(false);
    if (auto* a = anim.Get()) {
        // Run is set while the idle number is 1, so the runner keeps idling: the Idle to Run
        // transition also wants 0, which Steer writes on the first push of the stick.
        a->SetBool(redlight::PARAM_RUN, true);
        a->SetInteger(redlight::PARAM_CHANGE_IDLE, 1);
    }
    turn_.Kill();
    turn_ = engine::tween::Rotate(transform(), Vector3::Zero(), 1.0f).OnComplete([this] {
        if (auto* mover = Mover()) mover->SetEnabled(true);
    });
}

bool player::ShouldMove() const {
    const Gamemanager* manager = Gamemanager::ins.Get();
    // Only a red-light level moves the runner: the candy scene borrows it for its looks.
    return manager && manager->levels == Stages::green && manager->startLevel && !manager->gameOver &&
           !canNotRun;
}

void player::Update() {
    if (!ShouldMove()) return;
    engine::physics::CharacterController* mover = Mover();
    if (mover && !mover->enabled() && !winGame && !turn_.IsActive()) {
        // The turn that gives the mover back was cut short: the runner would stand for ever.
        engine::Log::Warning("player: the character mover was still off after the opening turn");
        mover->SetEnabled(true);
    }
    const float dt = world().clock.deltaTime();
    ProbeGround(world(), groundCheck.Get());
    Land();
    // A push outranks a slide, and either one shuts out the joystick, since Steer is the last
    // branch.
    Vector3 move;
    if (beingPushed)
        move = forceDirection * (dt * speed);
    else if (beingSlided)
        move = slideVector * (dt * slideSpeed);
    else
        Steer(dt, move);
    ApplyGravity(dt);
    move += playerVelocity * dt;
    if (mover && mover->isActiveAndEnabled()) mover->Move(move);
    FaceCamera();
}

// Turns the stick into a displacement for this frame. At speed 7 and dt 0.02, a stick of (0, 0.5)
// gives 0.07 m forward, while (1, -1) becomes (1, 0, 0) and gives 0.14 m sideways.
void player::Steer(float dt, Vector3& move) {
    const engine::Vector2 axis = world().System<engine::input::InputSystem>().GetAxis("movement");
    const Vector3 direction{axis.x, 0, std::max(0.0f, axis.y)}; // never backwards
    move = direction * (dt * speed);
    engine::anim::Animator* a = anim.Get();
    if (direction == Vector3::Zero()) {
        movingPlayer = false;
        if (a) a->SetInteger(redlight::PARAM_CHANGE_IDLE, 1);
        return;
    }
    transform().SetRotation(engine::Quaternion::LookRotation(direction));
    if (!movingPlayer) {
        movingPlayer = true;
        if (a) {
            a->SetBool(redlight::PARAM_RUN, true);
            a->SetInteger(redlight::PARAM_CHANGE_IDLE, 0);
        }
    }
}

void player::FaceCamera() {
    if (!arrowOnHead && !deadTag) return;
    engine::visual::Camera* camera = engine::visual::Camera::Main(world());
    if (!camera) return;
    const Vector3 eye = camera->transform().position();
    for (auto* tag : {arrowOnHead.Get(), deadTag.Get()})
        if (tag) tag->transform().LookAt(eye);
}

// Update scales the direction by speed, so its length counts: a unit vector carries the runner at
// 7 m/s. The joystick is ignored while beingPushed holds.
void player::Jump(Vector3 direction, float jumpHeight) {
    forceDirection = direction;
    isJumping = true;
    isGrounded = false;
    beingPushed = true;
    AddJumpSpeed(jumpHeight);
}

void player::Slide(Vector3 direction, float slideAt) {
    slideSpeed = slideAt;
    slideVector = direction;
    beingSlided = true;
}

// Hiding the alert makes a second shot stop at the first test, even with no manager to hold
// gameOver. The body is released last, after the hiding of the map has been booked for two seconds
// later.
void player::DeadMethod() {
    engine::GameObject* marker = alert.Get();
    if (!marker || !marker->activeSelf()) return; // never shot without being caught first
    Gamemanager* manager = Gamemanager::ins.Get();
    if (manager && manager->gameOver) return; // the level is already decided
    Sound(PreConsts::SOUND_RUNNING, false);
    Sound(PreConsts::SOUND_HITBUYBULLETS, true);
    HitFeedback::Play(world());
    ParticleSystemBlood();
    marker->SetActive(false);
    if (manager) manager->gameOver = true;
    speed = 0;
    if (UIManager* ui = UIManager::ins.Get())
        if (LoseUI* lose = ui->loseUI.Get()) lose->Fail(2);
    Invoke("IeEndGameLose", 2.0f, [this] { IeEndGameLose(); });
    IsKinematic(false);
}

void player::IsKinematic(bool option) {
    if (!option) {
        if (auto* a = anim.Get()) a->Play(redlight::STATE_DIE);
        // Fall comes before the loop because it refills rbs: the parts of the replacement body
        // must also be made non-kinematic before Knock pushes them. The knock is 3 m/s against the
        // runner's forward.
        if (rbs.empty()) Fall();
    }
    for (auto& weak : rbs)
        if (engine::physics::Rigidbody* body = weak.Get()) body->isKinematic = option;
    if (!option) Knock(rbs, transform().position(), transform().forward() * -SHOT_KNOCK_SPEED);
}

// If no replacement can be made, rbs stays empty and the loop in IsKinematic has nothing to
// release. Otherwise the first part serves as the torso that the caught marker follows.
void player::Fall() {
    engine::GameObject* model = figure.Get();
    FallingBody* body = model ? ReplaceFigure(*model, transform(), Vector3::Zero()) : nullptr;
    if (!body) return;
    rbs = body->parts;
    if (CaughtMarker* marker = caughtMarker.Get())
        if (auto* torso = body->parts.front().Get()) marker->Follow(&torso->gameObject());
}

// Called straight from DeadMethod and also by the death clip's blood event; the object is
// activated before Play because it may be hidden.
void player::ParticleSystemBlood() {
    if (auto* blood = particleBlood.Get()) {
        blood->gameObject().SetActive(true);
        blood->Play();
    }
}

void player::OnTriggerEnter(engine::physics::Collider& other) {
    if (other.gameObject().CompareTag(PreConsts::TAG_FINISH)) Finish();
}

void player::Finish() {
    Gamemanager* manager = Gamemanager::ins.Get();
    // One win per level, and none once it is lost.
    if (winGame || (manager && manager->gameOver)) return;
    winGame = true;
    if (auto* marker = alert.Get()) marker->SetActive(false);
    if (auto* marker = indicator.Get()) marker->SetActive(false);
    if (auto* pop = popEffect.Get()) pop->PlayPopEffect();
    Invoke("IeEndGame", 3.0f, [this] { IeEndGame(); });
    Sound(PreConsts::SOUND_WINCONDITIONS, true);
    Sound(PreConsts::SOUND_RUNNING, false);
    if (manager) manager->gameOver = true;
    if (UIManager* ui = UIManager::ins.Get())
        if (WinUI* win = ui->winUI.Get()) win->Win(static_cast<float>(PreConsts::WIN_DELAY_TIME[0]));
    // The mover goes off before the runner is squared up for the victory clip. Update can't turn
    // it back on, as winGame is set.
    if (auto* mover = Mover()) mover->SetEnabled(false);
    transform().SetLocalRotation(engine::Quaternion::Identity());
    if (auto* a = anim.Get()) a->Play(redlight::STATE_VICTORY);
}

void player::IeEndGame() {
    IeEndGameLose();
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopAllSound();
}

void player::IeEndGameLose() {
    if (Gamemanager* manager = Gamemanager::ins.Get())
        if (auto* map = manager->map.Get()) map->SetActive(false);
}

} // namespace tenfold
