/*
 * Drives a bot through walking, resting, punching, stun and flight. Update runs the frame while
 * flags such as isStunned and beingPushed pick what may happen, and sequences handle the timed
 * parts: resting, recovering from a stun and removal. The navigation agent moves the bot on the
 * ground and the character mover moves it in flight, with Jump and ProbeAndLand handing it from
 * one to the other. Whatever interrupts a rest must stop its sequence, and must clear restTime too
 * if the bot is to walk again.
 */
#include "fighters/bot_fighter.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/navigation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/observer.h"

namespace tenfold {

using engine::Vector3;

static constexpr const char* LAYER_GROUND = "Ground";
static constexpr float PROBE_LENGTH = 0.05f; // metres below the feet
static constexpr float REMOVAL_DELAY = 3.0f; // seconds

// The ranges and stun time are copied into the bot's own fields, and later code reads those, so
// changing `motion` afterwards does not alter them.
BotFighter::BotFighter(const BotMotionSettings& settings)
    : motion(settings), minWalkRadius(settings.minWalkRadius), maxWalkRadius(settings.maxWalkRadius),
      minRestTime(settings.minRestTime), maxRestTime(settings.maxRestTime), stunTime(settings.stunTime) {}

void BotFighter::Awake() {
    if (auto* box = punchHitBox.Get()) {
        box->SetOwner(&gameObject());
        box->SetActiveBoxCollider(false);
    }
    // The punch animation's end comes back through this relay and closes the hit box that DoPunch
    // opened.
    if (auto* relay = Anim()) relay->onEndPunch.Set(*this, [this] { OnEndPunch(); });
}

engine::nav::NavMeshAgent* BotFighter::Agent() {
    // A failed lookup is not remembered, so a component added later is still found. The lookups
    // below work the same way.
    if (!_agent) _agent = GetComponent<engine::nav::NavMeshAgent>();
    return _agent.Get();
}

engine::physics::CharacterController* BotFighter::Mover() {
    if (!_characterController) _characterController = GetComponent<engine::physics::CharacterController>();
    return _characterController.Get();
}

CharacterAnimation* BotFighter::Anim() {
    if (!_characterAnimation) _characterAnimation = GetComponent<CharacterAnimation>();
    return _characterAnimation.Get();
}

AudioEntity* BotFighter::Sounds() {
    if (!audioEntity) audioEntity = GetComponent<AudioEntity>();
    return audioEntity.Get();
}

BombGameEntityParticle* BotFighter::Particles() {
    if (!_bombGameEntityParticle) _bombGameEntityParticle = GetComponent<BombGameEntityParticle>();
    return _bombGameEntityParticle.Get();
}

void BotFighter::PlaySound(const char* name) {
    if (auto* bank = Sounds()) bank->PlaySound(name);
}

void BotFighter::StopAgent() {
    engine::nav::NavMeshAgent* a = Agent();
    if (a && a->enabled() && a->isOnNavMesh()) a->SetStopped(true);
}

void BotFighter::ResumeAgent() {
    engine::nav::NavMeshAgent* a = Agent();
    if (a && a->enabled() && a->isOnNavMesh()) a->SetStopped(false);
}

void BotFighter::Face(Vector3 point) {
    Vector3 to = point - transform().position();
    // Dropping the height keeps the bot upright, and a point within about a millimetre gives no
    // direction to turn to.
    to.y = 0;
    if (to.SqrMagnitude() > 1e-6f) transform().SetRotation(engine::Quaternion::LookRotation(to));
}

void BotFighter::FaceSteeringTarget() {
    if (engine::nav::NavMeshAgent* a = Agent(); a && a->isOnNavMesh() && a->hasPath())
        Face(a->steeringTarget());
}

void BotFighter::SetReadyState(bool ready) {
    readyState = ready;
    if (!ready) GetNextPosition();
}

engine::Vector3 BotFighter::WanderCentre() {
    return transform().position();
}

void BotFighter::GetNextPosition() {
    engine::World& w = world();
    walkRadius = w.random.Range(minWalkRadius, maxWalkRadius);
    const Vector3 here = transform().position();
    // The search radius equals the walk radius, so with 5 m the candidate lies up to 5 m from the
    // centre and the final point up to 10 m.
    const Vector3 candidate = WanderCentre() + w.random.insideUnitSphere() * walkRadius;
    // Nowhere walkable that near: the bot stays, rests on arrival and draws again.
    Vector3 point = here;
    if (auto hit = w.System<engine::nav::NavigationSystem>().SamplePosition(candidate, walkRadius))
        point = hit->position;
    if (motion.faceWanderPoint) Face(point);
    engine::nav::NavMeshAgent* a = Agent();
    if (a && a->enabled() && a->isOnNavMesh()) {
        a->SetStopped(false);
        a->SetDestination(point);
    }
    if (auto* anim = Anim()) anim->Run(true);
}

void BotFighter::Update() {
    if (readyState || isDead || isStopAction || isStunned) return;
    Retarget();
    // A walking bot never leaves the ground: only a launch needs the probe.
    if (beingPushed || isJumping || playerVelocity.y != 0) ProbeAndLand();
    if (beingPushed) {
        const float dt = world().clock.deltaTime();
        engine::nav::NavMeshAgent* a = Agent();
        Vector3 move = forceDirection * ((a ? a->speed : 0.0f) * dt);
        // Speed changes before it is used: at 3.13 m/s upwards and a 0.02 s frame it drops to
        // about 2.93, and the bot rises about 0.059 m.
        playerVelocity.y += gravityValue * dt;
        // Marks the top of the jump, after which ProbeAndLand starts looking for ground.
        if (isJumping && playerVelocity.y < 0) isFalling = true;
        move += playerVelocity * dt;
        if (auto* mover = Mover(); mover && mover->isActiveAndEnabled()) mover->Move(move);
        // A bot in flight neither flees, rests nor checks for arrival.
        return;
    }
    if (restTime) return;
    if (motion.faceSteeringEarly) FaceSteeringTarget();
    FleeCheck();
    // restTime is tested again because the flee hook has run since the first test and may have
    // changed it.
    if (!restTime && Arrived() && !KeepsWalkingOnArrival()) {
        restTime = true;
        if (auto* anim = Anim()) anim->Run(false);
        CorGetRest = StartSequence(Rest());
    }
    if (!motion.faceSteeringEarly) FaceSteeringTarget();
}

void BotFighter::ProbeAndLand() {
    // On the way up the probe is skipped, so isGrounded keeps the false that Jump gave it.
    if (!(isJumping && !isFalling)) {
        const engine::GameObject* feet = groundCheck.Get();
        const int ground = world().layers.NameToLayer(LAYER_GROUND);
        // The layer index becomes a one-bit mask, so index 3 gives 8. An unknown layer is ruled
        // out first, as a negative shift is undefined.
        isGrounded = feet && ground >= 0 &&
                     world()
                         .System<engine::physics::PhysicsWorld>()
                         .Raycast(feet->transform().position(), Vector3::Down(), PROBE_LENGTH, 1u << ground,
                                  engine::physics::QueryTriggerInteraction::Ignore)
                         .has_value();
    }
    if (!isGrounded || playerVelocity.y >= 0) return;
    // Cleared so that the next launch starts from zero and Update no longer probes on account of
    // leftover speed.
    playerVelocity.y = 0;
    if (isJumping) {
        isJumping = isFalling = false;
        if (auto* anim = Anim()) anim->Jump(false);
    }
    if (!beingPushed) return;
    if (motion.landFeedback) {
        if (auto* p = Particles()) p->PlayLandEffect();
        PlaySound(AudioEntityName::LAND);
    }
    beingPushed = false;
    // The mover stays on: it is the bot's body for the other fighters' contact volumes.
    if (engine::nav::NavMeshAgent* a = Agent()) {
        // The agent has to be on before ResumeAgent, which skips a disabled one.
        a->SetEnabled(true);
        ResumeAgent();
    }
    OnLanded();
}

bool BotFighter::Arrived() {
    engine::nav::NavMeshAgent* a = Agent();
    if (!a || !a->isOnNavMesh()) return false;
    // While a path is pending the remaining distance says nothing about the new destination. With
    // a path still held, the agent must also have come to a standstill.
    return !a->pathPending() && a->remainingDistance() <= a->stoppingDistance &&
           (!a->hasPath() || a->velocity() == Vector3::Zero());
}

engine::Sequence BotFighter::Rest() {
    co_await engine::WaitForSeconds(world().random.Range(minRestTime, maxRestTime));
    GetNextPosition();
    restTime = false;
}

void BotFighter::Punch(float percent) {
    // A percent of 0.25 punches on about one call in four.
    if (world().random.value() <= percent) DoPunch();
}

void BotFighter::DoPunch() {
    if (isStunned && !motion.punchesWhileStunned) return;
    PlaySound(AudioEntityName::PUNCH);
    if (auto* anim = Anim()) anim->Punch(true);
    isPunching = true;
    // The box stays live until the animation reports its end or a stun closes it.
    if (auto* box = punchHitBox.Get()) box->SetActiveBoxCollider(true);
}

void BotFighter::OnEndPunch() {
    isPunching = false;
    if (auto* box = punchHitBox.Get()) box->SetActiveBoxCollider(false);
}

void BotFighter::BePunched() {
    if (isDead || isStopAction) return;
    isStunned = true;
    StopAgent();
    if (isPunching) {
        if (auto* anim = Anim()) anim->Punch(false);
        isPunching = false;
    }
    PlaySound(AudioEntityName::STUN);
    if (auto* p = Particles()) {
        p->PlayStunExplosionEffect();
        p->PlayStunEffect();
    }
    // A new hit restarts the stun: with a stunTime of 2 s, a second hit at 1.5 s ends it at 3.5 s.
    // Left running, the older sequence would free the bot at 2 s.
    StopSequence(stun_);
    stun_ = StartSequence(StunFor());
}

engine::Sequence BotFighter::StunFor() {
    if (auto* anim = Anim()) anim->Stun(true);
    // A rest left running would wake mid-stun and send the bot walking. The stopped sequence can
    // no longer clear restTime, so that is done here.
    StopSequence(CorGetRest);
    if (auto* box = punchHitBox.Get()) box->SetActiveBoxCollider(false);
    restTime = false;
    co_await engine::WaitForSeconds(stunTime);
    GetNextPosition();
    if (auto* anim = Anim()) anim->Stun(false);
    ResumeAgent();
    isStunned = false;
    if (auto* p = Particles()) p->StopStunEffect();
}

void BotFighter::Jump(Vector3 direction) {
    if (isDead) return;
    if (auto* mover = Mover()) mover->SetEnabled(true);
    if (engine::nav::NavMeshAgent* a = Agent(); a && a->enabled()) {
        // Stopped while still enabled, since StopAgent ignores a disabled agent. It is then
        // switched off so that it does not compete with the mover for the bot's position.
        StopAgent();
        a->SetEnabled(false);
    }
    OnLaunched();
    StopSequence(CorGetRest);
    restTime = false;
    isGrounded = false;
    isJumping = true;
    beingPushed = true;
    forceDirection = direction;
    // Earth gravity gives sqrt(9.81), about 3.13 m/s, which lifts a bot launched from rest about
    // 0.5 m. The speed is added, so a launch in mid-air builds on the current one. Upward gravity
    // yields 0 instead of the root of a negative number.
    playerVelocity.y += std::sqrt(std::max(0.0f, -gravityValue));
}

void BotFighter::StopAction() {
    isStopAction = true;
    StopAgent();
    if (auto* anim = Anim()) anim->Win();
    // A rest or stun that woke later would call GetNextPosition and set the bot walking again.
    StopAllSequences();
}

void BotFighter::Remove() {
    // This must come before the start below, or it would cancel the removal as well.
    StopAllSequences();
    StartSequence(RemoveLater());
}

engine::Sequence BotFighter::RemoveLater() {
    // Observers are told before the wait, while the bot they receive still exists.
    Observer::Instance().Notify(ObserverKey::EnemyDead, &gameObject());
    co_await engine::WaitForSeconds(REMOVAL_DELAY);
    world().Destroy(&gameObject());
}

} // namespace tenfold
