/*
 * Runs the player's fighter frame by frame: feel the ground, land, move by launch or joystick, add
 * gravity, then pass one combined move to the character controller. Flags carry state between
 * frames and between entry points: Jump starts a launch that Land ends, BePunched starts a stun
 * that its sequence ends, and a punch lasts until OnEndPunch. The motion row taken at construction
 * picks the variants. The order inside Update matters, since each step reads flags set by the one
 * before.
 */
#include "fighters/player_fighter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "framework/observer.h"

namespace tenfold {

using engine::Vector3;

static constexpr const char* LAYER_GROUND = "Ground";
static constexpr float PROBE_LENGTH = 0.05f; // metres below the feet
// With the half height of 2.5 m below, the box's top face lies at the feet and its bottom 5 m
// lower; it is 1.2 m wide.
static constexpr float FALL_PROBE_DROP = 2.5f;
static constexpr Vector3 FALL_PROBE_HALF{0.6f, 2.5f, 0.6f};
// Squared, so it stands for a stick length of 0.00001.
static constexpr float STILL = 1e-10f; // squared stick length that counts as let go

PlayerFighter::PlayerFighter(const PlayerMotionSettings& settings)
    : motion(settings), speed(settings.speed), jumpForce(settings.jumpForce), stunTime(settings.stunTime),
      isFalling(settings.isFalling) {}

void PlayerFighter::Awake() {
    if (auto* box = punchHitBox.Get()) {
        // CharacterAnimation::Stun disarms a box only if it has no owner or this owner. The box
        // then stays off until DoPunch.
        box->SetOwner(&gameObject());
        box->SetActiveBoxCollider(false);
    }
    // Set drops targets added earlier, so other code that wants the end of a punch must Add its
    // own after this.
    if (auto* relay = Anim()) relay->onEndPunch.Set(*this, [this] { OnEndPunch(); });
    Observer::Instance().AddObserver(ObserverKey::Victory, this, &PlayerFighter::OnVictory);
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &PlayerFighter::OnBooster);
}

// Mirrors the registrations in Awake; a key added there needs its removal here.
void PlayerFighter::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Victory, this, &PlayerFighter::OnVictory);
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &PlayerFighter::OnBooster);
}

engine::physics::CharacterController* PlayerFighter::Mover() {
    if (!_characterController) _characterController = GetComponent<engine::physics::CharacterController>();
    return _characterController.Get();
}

CharacterAnimation* PlayerFighter::Anim() {
    if (!_characterAnimation) _characterAnimation = GetComponent<CharacterAnimation>();
    return _characterAnimation.Get();
}

AudioEntity* PlayerFighter::Sounds() {
    // Looks only while the reference is empty, so a bank assigned beforehand is kept.
    if (!audioEntity) audioEntity = GetComponent<AudioEntity>();
    return audioEntity.Get();
}

BombGameEntityParticle* PlayerFighter::Particles() {
    if (!_bombGameEntityParticle) _bombGameEntityParticle = GetComponent<BombGameEntityParticle>();
    return _bombGameEntityParticle.Get();
}

void PlayerFighter::PlaySound(const char* name) {
    if (auto* bank = Sounds()) bank->PlaySound(name);
}

void PlayerFighter::StopSound(const char* name) {
    if (auto* bank = Sounds()) bank->StopSound(name);
}

void PlayerFighter::Update() {
    if (readyState || isDead || isVictory) return;
    const float dt = world().clock.deltaTime();
    if (motion.probe == PlayerMotionSettings::Probe::Box)
        ProbeGroundByBox();
    else
        ProbeGround();
    // Runs before the stun check, so a stunned fighter can still land and end its launch, and
    // before the launch code, so a launch that ends this frame no longer pushes.
    Land();
    if (isStunned) return; // neither steers nor falls
    Vector3 move;
    // A fighter falling off the map cannot steer, but launch and gravity still move it.
    bool steers = !falled;
    if (beingPushed) {
        switch (motion.launched) {
        case PlayerMotionSettings::Launched::AlongForce:
            move += forceDirection * (speed * dt);
            steers = false;
            break;
        case PlayerMotionSettings::Launched::AlongForceAndJoystick:
            move += forceDirection * (speed * dt);
            break;
        case PlayerMotionSettings::Launched::Descending:
            // Comes on top of gravity. At speed 12 and direction (0, 0, 1) it adds 6 m/s forward
            // and 6 m/s down.
            move += (forceDirection - Vector3::Up()) * (0.5f * speed * dt);
            steers = false;
            break;
        }
    }
    if (steers) Steer(dt, move);
    // Applied on the ground too: at 60 frames a second it leaves about -0.16 m/s, which presses
    // the mover down and gives Land the negative speed it tests for.
    playerVelocity.y += gravityValue * dt;
    // Past the top of the jump the ground probe comes back on, which is what makes landing
    // possible.
    if (isJumping && playerVelocity.y < 0) isFalling = true;
    move += playerVelocity * dt;
    if (auto* mover = Mover(); mover && mover->isActiveAndEnabled()) mover->Move(move);
    AfterGravity();
    if (falled && transform().position().y <= minYToLose) {
        falled = false; // once
        OnFellOff();
    }
    if (motion.arrowFacesCamera) FaceArrowToCam();
}

void PlayerFighter::ProbeGround() {
    if (isJumping && !isFalling) return; // rising: the probe would find what it left
    const engine::GameObject* feet = groundCheck.Get();
    const int ground = world().layers.NameToLayer(LAYER_GROUND);
    // Without feet or a "Ground" layer the fighter counts as airborne, so it can neither land nor
    // jump.
    if (!feet || ground < 0) {
        isGrounded = false;
        return;
    }
    isGrounded = world()
                     .System<engine::physics::PhysicsWorld>()
                     .Raycast(feet->transform().position(), Vector3::Down(), PROBE_LENGTH, 1u << ground,
                              engine::physics::QueryTriggerInteraction::Ignore)
                     .has_value();
}

void PlayerFighter::ProbeGroundByBox() {
    // The last result stands during the rise, since a miss here would count as falling off the
    // map.
    if (isJumping && !isFalling) return;
    const engine::GameObject* feet = groundCheck.Get();
    const int ground = world().layers.NameToLayer(LAYER_GROUND);
    // Unlike the ray probe this keeps the last result, so a missing foot object or layer does not
    // start a fall.
    if (!feet || ground < 0) return;
    const Vector3 centre = feet->transform().position() + Vector3::Down() * FALL_PROBE_DROP;
    isGrounded = !world()
                      .System<engine::physics::PhysicsWorld>()
                      .OverlapBox(centre, FALL_PROBE_HALF, engine::Quaternion::Identity(), 1u << ground,
                                  engine::physics::QueryTriggerInteraction::Ignore)
                      .empty();
    // falled keeps the sound and the trigger to the first miss instead of repeating them each
    // frame.
    if (isGrounded || falled) return;
    falled = true;
    PlaySound(AudioEntityName::FALL);
    if (auto* a = Anim()) a->Fall();
}

void PlayerFighter::Land() {
    // Upward speed means a jump has just begun, so ground still within reach of the probe must not
    // cancel it.
    if (!isGrounded || playerVelocity.y >= 0) return;
    playerVelocity.y = 0;
    if (isJumping) {
        isJumping = isFalling = false;
        if (auto* a = Anim()) a->Jump(false);
    }
    // Only a launch goes further; an ordinary jump lands without sound or effect.
    if (!beingPushed) return;
    beingPushed = false;
    if (!motion.landFeedback) return;
    PlaySound(AudioEntityName::LAND);
    if (auto* p = Particles()) p->PlayLandEffect();
}

void PlayerFighter::Steer(float dt, Vector3& move) {
    auto& input = world().System<engine::input::InputSystem>();
    const engine::Vector2 stick = input.GetAxis("movement");
    // Stick y becomes world z, so up on the stick moves along +Z whichever way the fighter faces.
    const Vector3 direction{std::clamp(stick.x, -1.0f, 1.0f), 0, std::clamp(stick.y, -1.0f, 1.0f)};
    move += direction * (speed * speedCoefficient * dt);
    // In the air the stick moves the fighter but does not turn it or change its run state. Let go
    // in mid-jump, and the run ends on landing, where the punch or shove below then happens.
    if (isJumping) return;
    if (direction.SqrMagnitude() >= STILL) {
        transform().SetRotation(engine::Quaternion::LookRotation(direction));
        // Sound and animation start only on the change from still to running, not on each frame of
        // the run.
        if (!isRunning) {
            isRunning = true;
            PlaySound(AudioEntityName::RUN);
            if (auto* a = Anim()) a->Run(true);
            if (motion.runEndsPunch && isPunching) OnEndPunch();
        }
    } else if (isRunning) {
        StopSound(AudioEntityName::RUN);
        if (auto* a = Anim()) a->Run(false);
        isRunning = false;
        // lastVectorMove still holds the previous grounded frame's stick here, because it is
        // updated only at the end of this method.
        if (lastVectorMove.SqrMagnitude() >= STILL && !isPunching) {
            if (motion.letGo == PlayerMotionSettings::LetGo::Punch) {
                isPunching = true;
                DoPunch();
            } else if (motion.letGo == PlayerMotionSettings::LetGo::Shove) {
                ArmShove();
            }
        }
    }
    if (input.GetButtonDown("Jump") && isGrounded) {
        isJumping = true;
        if (auto* a = Anim()) a->Jump(true);
        // jumpForce and gravity are both negative, so their product is positive. With a jumpHeight
        // of 1, -1.5 and -9.81 give the root of 14.7, about 3.8 m/s. The max turns a negative
        // product into no jump speed instead of NaN.
        playerVelocity.y += std::sqrt(std::max(0.0f, jumpHeight * jumpForce * gravityValue));
    }
    lastVectorMove = direction;
}

void PlayerFighter::Punch() {
    // A punch under way is not restarted. isPunching is cleared by the clip's end event, by a run
    // that cuts the punch short, or by a stun.
    if (isPunching) return;
    isPunching = true;
    DoPunch();
}

void PlayerFighter::DoPunch() {
    PlaySound(AudioEntityName::PUNCH);
    if (auto* a = Anim()) a->Punch(true);
    if (auto* box = punchHitBox.Get()) box->SetActiveBoxCollider(true);
}

// Reached from the clip's event and also directly from Steer and BePunched, so it clears the
// animator bool itself. Repeating it does no harm.
void PlayerFighter::OnEndPunch() {
    isPunching = false;
    if (auto* a = Anim()) a->Punch(false);
    if (auto* box = punchHitBox.Get()) box->SetActiveBoxCollider(false);
}

void PlayerFighter::BePunched() {
    if (!motion.stunnable || isDead) return;
    // A stun cuts the punch short: its end event may never come.
    if (isPunching) OnEndPunch();
    isStunned = true;
    PlaySound(AudioEntityName::STUN);
    if (auto* p = Particles()) {
        p->PlayStunExplosionEffect();
        p->PlayStunEffect();
    }
    // A second hit restarts the time. With 1.5 s, hits at 0 and 1 s hold the stun until 2.5 s;
    // left running, the first sequence would end it at 1.5 s.
    StopSequence(stun_);
    stun_ = StartSequence(StunFor());
}

engine::Sequence PlayerFighter::StunFor() {
    if (auto* a = Anim()) a->Stun(true);
    // Anim's Stun disarms the box as well, but only when the character has that component.
    if (auto* box = punchHitBox.Get()) box->SetActiveBoxCollider(false);
    co_await engine::WaitForSeconds(stunTime);
    if (auto* a = Anim()) a->Stun(false);
    isStunned = false;
    if (auto* p = Particles()) p->StopStunEffect();
}

void PlayerFighter::Jump(Vector3 direction) {
    forceDirection = direction;
    isGrounded = false;
    isJumping = true;
    beingPushed = true;
    // A scene's positive gravity would give the root of a negative.
    playerVelocity.y += std::sqrt(std::max(0.0f, -gravityValue));
}

void PlayerFighter::FaceCharacterToCam() {
    engine::physics::CharacterController* mover = Mover();
    // The mover is off only while the rotation is set, and ends up enabled whatever it was before.
    // OnVictory leaves it off instead.
    if (mover) mover->SetEnabled(false);
    // Half a turn faces -Z, towards a follow camera that looks along +Z.
    transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    if (mover) mover->SetEnabled(true);
}

void PlayerFighter::FaceArrowToCam() {
    engine::GameObject* arrow = arrowOnHead.Get();
    if (!arrow) return;
    if (engine::visual::Camera* camera = engine::visual::Camera::Main(world()))
        arrow->transform().LookAt(camera->transform().position());
}

void PlayerFighter::OnVictory(const std::any&) {
    if (isDead || isVictory) return; // a late victory does not raise the dead
    // Stops Update from the next frame on, so nothing steers the fighter or restarts its sounds
    // during the pose.
    isVictory = true;
    if (auto* bank = Sounds()) bank->StopAllSound();
    if (motion.victoryTurn) {
        if (auto* mover = Mover()) mover->SetEnabled(false);
        transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    }
    if (auto* a = Anim()) a->Win();
}

} // namespace tenfold
