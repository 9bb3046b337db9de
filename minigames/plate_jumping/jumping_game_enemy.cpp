/*
 * Moves a bot frame by frame: Update probes the ground, settles a landing, adds up one
 * displacement for the mover and then tests the height for death. GetNextPosition sets a target,
 * FaceTarget turns it into a fixed direction, and Update follows that until the bot is near enough
 * to rest. A rest is a sequence that picks the next target when it ends, so code that sends the
 * bot elsewhere has to stop the rest first. A shove overrides steering until Land clears it, and a
 * detected fall stops steering.
 */
#include "minigames/plate_jumping/jumping_game_enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/plate_jumping/jumping_names.h"
#include "minigames/plate_jumping/plates_manager.h"

namespace tenfold {

using engine::Vector3;

static constexpr float PROBE_LENGTH = 0.05f; // metres below the feet
static constexpr float FALL_PROBE_DROP = 2.5f;
// Centred 2.5 m below the feet and reaching 2.5 m up and down, the box covers the 5 m under them,
// so a hop above a plate does not count as a fall.
static constexpr Vector3 FALL_PROBE_HALF{0.5f, 2.5f, 0.5f};
static constexpr float TARGET_SCATTER = 1.5f; // metres about a plate centre
static constexpr float REMOVE_AFTER = 3.0f;   // seconds after death

void JumpingGameEnemy::Awake() {
    if (auto* trigger = jgTriggerAttack.Get()) {
        // The owner is both the body the volume must ignore and the point its shoves start from.
        trigger->SetOwner(&gameObject());
        trigger->OnPush.Set(*this, [this] { OnPush(); });
    }
}

engine::physics::CharacterController* JumpingGameEnemy::Mover() {
    if (!_characterController) _characterController = GetComponent<engine::physics::CharacterController>();
    return _characterController.Get();
}

CharacterAnimation* JumpingGameEnemy::Anim() {
    if (!_characterAnimation) _characterAnimation = GetComponent<CharacterAnimation>();
    return _characterAnimation.Get();
}

SurvivalGameEntityParticle* JumpingGameEnemy::Effects() {
    if (!_survivalGameEntityParticle)
        _survivalGameEntityParticle = GetComponent<SurvivalGameEntityParticle>();
    return _survivalGameEntityParticle.Get();
}

void JumpingGameEnemy::PlaySound(const char* name) {
    if (!audioEntity) audioEntity = GetComponent<AudioEntity>();
    if (auto* bank = audioEntity.Get()) bank->PlaySound(name);
}

void JumpingGameEnemy::SetReadyState(bool ready) {
    readyState = ready;
    if (!ready) GetNextPosition(nullptr);
}

// Copies the plate handles, not their pictures: the values are read later, when GetNextPosition
// draws. Has to run before RunToAPlate, which chooses from this memory.
void JumpingGameEnemy::Remember(const PlatesManager& plateManager) {
    memories = plateManager.plates;
}

void JumpingGameEnemy::RunToAPlate(const PlatesManager& platesManager) {
    GetNextPosition(&platesManager);
    // Makes the coming rest last until ContinueRandomRunning instead of a random time.
    isRandomRestTime = false;
}

void JumpingGameEnemy::CheckIsRestingTimeAndStopRest() {
    StopSequence(corGetRest);
    restTime = false;
}

void JumpingGameEnemy::GetNextPosition(const PlatesManager* platesManager) {
    engine::Random& random = world().random;
    const float rx = random.Range(-TARGET_SCATTER, TARGET_SCATTER);
    const float rz = random.Range(-TARGET_SCATTER, TARGET_SCATTER);
    // Stays empty when there is nothing to aim at; the previous target is then kept.
    std::optional<Vector3> base;
    if (!platesManager) {
        if (!listMovingPosition.empty())
            base = listMovingPosition[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(listMovingPosition.size())))];
    } else {
        // A rest left running would end by drawing a random target over the plate chosen here.
        CheckIsRestingTimeAndStopRest();
        const int result = platesManager->GetResult();
        // At 0.5 about half the draws go for the right picture. The search takes the first match
        // in memory order, so bots with the same memory head for the same plate, apart by their
        // scatter.
        if (random.value() <= choosePercent) {
            for (auto& handle : memories)
                if (const Plate* plate = handle.Get(); plate && plate->GetIntValue() == result) {
                    base = plate->transform().position();
                    break;
                }
        } else {
            // Only a plate with another picture ends the draw; with none, it keeps its aim.
            const bool anyWrong = std::any_of(memories.begin(), memories.end(), [result](auto& handle) {
                const Plate* plate = handle.Get();
                return plate && plate->GetIntValue() != result;
            });
            // The test above guarantees a hit, so the redrawing ends; without it, a grid showing
            // only the target would loop forever.
            while (anyWrong) {
                const Plate* plate =
                    memories[static_cast<std::size_t>(random.Range(0, static_cast<int>(memories.size())))]
                        .Get();
                if (plate && plate->GetIntValue() != result) {
                    base = plate->transform().position();
                    break;
                }
            }
        }
    }
    if (base) targetPosition = {base->x - rx, transform().position().y, base->z - rz};
    FaceTarget();
    if (auto* a = Anim()) a->Run(true);
}

void JumpingGameEnemy::FaceTarget() {
    Vector3 toward = targetPosition - transform().position();
    toward.y = 0;
    // Holds until the next call: Update does not re-aim, so code that shifts the bot off its line
    // must call this again.
    targetDirection = toward.Normalized();
    if (targetDirection.SqrMagnitude() > 0)
        transform().SetRotation(engine::Quaternion::LookRotation(targetDirection));
}

void JumpingGameEnemy::Update() {
    if (readyState || isDead) return;
    const float dt = static_cast<float>(world().clock.deltaTime());
    ProbeGround();
    Land();
    Vector3 move;
    if (beingPushed) {
        // A level push at coefficient 1 gives 0.5 * 12 = 6 m/s sideways, and subtracting Up adds 6
        // m/s downward; a coefficient of 2 doubles both.
        move += (forceDirection - Vector3::Up()) * (0.5f * speed * speedCoefficient * dt);
    } else if (!restTime && !falled) {
        Vector3 flat = targetPosition - transform().position();
        flat.y = 0;
        if (flat.Magnitude() <= minDistanceOffset)
            Rest();
        else
            move += targetDirection * (speed * dt);
    }
    playerVelocity.y += gravityValue * dt;
    // Past the top of the launch, ProbeGround may look for ground again.
    if (isJumping && playerVelocity.y < 0) isFalling = true;
    move += playerVelocity * dt;
    if (auto* mover = Mover(); mover && mover->isActiveAndEnabled()) mover->Move(move);
    CheckFallOut();
}

void JumpingGameEnemy::ProbeGround() {
    if (isJumping && !isFalling) return; // rising: the probe would find what it left
    const engine::GameObject* feet = groundCheck.Get();
    const int ground = world().layers.NameToLayer(jumping::LAYER_GROUND);
    if (!feet || ground < 0) return;
    auto& physics = world().System<engine::physics::PhysicsWorld>();
    const Vector3 at = feet->transform().position();
    isGrounded = physics
                     .Raycast(at, Vector3::Down(), PROBE_LENGTH, 1u << ground,
                              engine::physics::QueryTriggerInteraction::Ignore)
                     .has_value();
    // The fall is handled once; the sound and animation would otherwise restart on each frame of
    // the drop.
    if (falled) return;
    const bool below = !physics
                            .OverlapBox(at + Vector3::Down() * FALL_PROBE_DROP, FALL_PROBE_HALF,
                                        engine::Quaternion::Identity(), 1u << ground,
                                        engine::physics::QueryTriggerInteraction::Ignore)
                            .empty();
    if (below) return;
    PlaySound(AudioEntityName::FALL);
    falled = true;
    if (auto* a = Anim()) a->Fall();
}

// Runs before gravity is added, so a standing bot's speed is zeroed each frame and does not build
// up. Upward speed is left alone, or a launch would be cancelled at once.
void JumpingGameEnemy::Land() {
    if (!isGrounded || playerVelocity.y >= 0) return;
    playerVelocity.y = 0;
    if (isJumping) {
        isJumping = isFalling = false;
        if (auto* a = Anim()) a->Jump(false);
    }
    if (!beingPushed) return;
    beingPushed = false;
    restTime = false;
    // The shove moved the bot, and a rest may have zeroed its direction, so the line to the target
    // is taken anew.
    FaceTarget();
    if (auto* a = Anim()) a->Run(true);
}

void JumpingGameEnemy::Rest() {
    restTime = true;
    targetDirection = {};
    if (auto* a = Anim()) a->Run(false);
    StopSequence(corGetRest); // one rest at a time
    corGetRest = StartSequence(GetRest());
}

engine::Sequence JumpingGameEnemy::GetRest() {
    if (auto* trigger = jgTriggerAttack.Get()) trigger->SetCanPush(false);
    if (isRandomRestTime) {
        co_await engine::WaitForSeconds(world().random.Range(minRestTime, maxRestTime));
    } else {
        co_await engine::WaitUntil([this] { return isRandomRestTime; });
    }
    if (auto* trigger = jgTriggerAttack.Get()) trigger->SetCanPush(true);
    // Null matters here: with a manager, the call would stop the very sequence that is running.
    GetNextPosition(nullptr);
    restTime = false;
}

void JumpingGameEnemy::OnPush() {
    Rest();
}

void JumpingGameEnemy::BePushed(Vector3 startPosition, float co) {
    // A bot in the air ignores further shoves, so their upward speeds do not add up.
    if (beingPushed || isDead) return;
    beingPushed = true;
    speedCoefficient = co;
    PlaySound(AudioEntityName::PUNCH);
    if (auto* effects = Effects()) effects->PlayPushEffect();
    isJumping = true;
    // A rest would otherwise run on in the air and send it off on landing.
    CheckIsRestingTimeAndStopRest();
    forceDirection = (transform().position() - startPosition).Normalized();
    // Gravity of -9.81 gives about 3.13 m/s, used up in about 0.32 s. The max avoids the root of a
    // negative number if gravity is set to point up.
    playerVelocity.y += std::sqrt(std::max(0.0f, -gravityValue));
}

void JumpingGameEnemy::CheckFallOut() {
    if (transform().position().y <= minYToLose) Die();
}

void JumpingGameEnemy::Die() {
    if (isDead) return;
    if (auto* effects = Effects()) effects->PlayBloodEffect(true);
    PlaySound(AudioEntityName::LAND);
    isDead = true;
    if (auto* a = Anim()) a->Die();
    StopAllSequences();
    // Sent while the object still exists, because the manager compares this pointer with the bots
    // in its list.
    Observer::Instance().Notify(ObserverKey::EnemyDead, this);
    world().Destroy(&gameObject(), REMOVE_AFTER);
}

} // namespace tenfold
