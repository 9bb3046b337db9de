/*
 * The player's fighter in plate jumping: it shoves others through an attack trigger, is shoved in
 * turn, and loses by dropping below a set height. A push is armed by one call and disarmed by the
 * trigger's callback, and death is announced to the rest of the game through the observer.
 */
#include "minigames/plate_jumping/jumping_game_character.h"

#include <algorithm>
#include <cmath>

#include "boosters/booster_name.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/observer.h"

namespace tenfold {

JumpingGameCharacter::JumpingGameCharacter() : PlayerFighter(PlayerMotionRow(Stages::jumping)) {}

void JumpingGameCharacter::Awake() {
    PlayerFighter::Awake();
    if (auto* trigger = jgTriggerAttack.Get()) {
        trigger->SetOwner(&gameObject());
        trigger->OnPush.Set(*this, [this] { OnPush(); });
    }
}

// Looked up on first use and kept; the result can be null, so callers check it.
SurvivalGameEntityParticle* JumpingGameCharacter::Effects() {
    if (!_survivalGameEntityParticle)
        _survivalGameEntityParticle = GetComponent<SurvivalGameEntityParticle>();
    return _survivalGameEntityParticle.Get();
}

void JumpingGameCharacter::OnBooster(const std::any& data) {
    const auto* booster = std::any_cast<BoosterName>(&data);
    // The pointer form of any_cast gives null for another payload type, which is then ignored
    // instead of throwing. The value is set, not multiplied, so repeats do not stack.
    if (booster && *booster == BoosterName::SPEED) speedCoefficient = 2.0f;
}

void JumpingGameCharacter::PushNearestPlayerForward() {
    if (auto* trigger = jgTriggerAttack.Get()) trigger->SetCanPush(true);
}

void JumpingGameCharacter::OnPush() {
    if (auto* trigger = jgTriggerAttack.Get()) trigger->SetCanPush(false);
}

void JumpingGameCharacter::BePushed(engine::Vector3 startPosition) {
    // A second shove during the first is dropped, so upward speeds cannot pile up.
    if (beingPushed || isDead) return;
    beingPushed = true;
    engine::Log::Info("DBG player shoved at " + std::to_string(transform().position().x) + "," +
                      std::to_string(transform().position().z));
    if (auto* effects = Effects()) effects->PlayPushEffect();
    PlaySound(AudioEntityName::PUNCH);
    isJumping = true;
    isGrounded = false;
    forceDirection = (transform().position() - startPosition).Normalized();
    // Gravity of -9 adds 3 m/s upwards. The clamp keeps the root valid if gravity is ever
    // positive.
    playerVelocity.y += std::sqrt(std::max(0.0f, -gravityValue));
}

void JumpingGameCharacter::CheckLose() {
    if (transform().position().y <= minYToLose) Die();
}

void JumpingGameCharacter::Die() {
    // CheckLose can keep calling while the body is below the limit; this lets GameOver go out once
    // per death.
    if (isDead) return;
    if (auto* effects = Effects()) effects->PlayBloodEffect(false);
    PlaySound(AudioEntityName::LAND);
    isDead = true;
    if (auto* a = Anim()) a->Die();
    Observer::Instance().Notify(ObserverKey::GameOver);
}

void JumpingGameCharacter::SetCharacterPosition(engine::Vector3 position) {
    engine::physics::CharacterController* mover = Mover();
    // The controller is off during the move so that it does not interfere with the teleport. It is
    // switched on afterwards even if it was off before.
    if (mover) mover->SetEnabled(false);
    transform().SetPosition(position);
    if (mover) mover->SetEnabled(true);
}

} // namespace tenfold
