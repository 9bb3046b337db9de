/*
 * Launches a marble and decides when its run is over. Shoot frees the body, gives it one impulse
 * and sets isMoving; FixedUpdate then tests speed, height and elapsed time until Stop clears the
 * flag and notifies the observers. lastVelocity carries the speed from one physics step to the
 * next, so that a marble which has not begun to move is not taken for one at rest.
 */
#include "minigames/marbles/marble.h"

#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/marbles/marble_game_manager.h"
#include "minigames/marbles/marble_names.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

using engine::Vector3;
using engine::physics::Rigidbody;

static void Play(const char* name) {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(name);
}

// The body is looked up on first use and again if the weak reference has expired; callers must
// still handle null.
Rigidbody* Marble::Body() {
    if (!_rgBody) _rgBody = GetComponent<Rigidbody>();
    return _rgBody.Get();
}

// maxAngle is negative by default, so a positive anglePercent turns the throw the opposite way:
// +0.5 gives -10.5 degrees about the up axis.
Vector3 Marble::LaunchDirection(float anglePercent) const {
    const engine::Transform& t = transform();
    return engine::Quaternion::AngleAxis(maxAngle * anglePercent, t.up()) * t.forward();
}

void Marble::Shoot(float anglePercent, float forcePercent) {
    Play(PreConsts::SOUND_MARBLE_THROW);
    Rigidbody* body = Body();
    if (!body) return;
    // The body waits as kinematic, and forces do not move a kinematic body, so this must be
    // cleared before the impulse is added.
    body->isKinematic = false;
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->drag = drag;
    body->constraints = engine::physics::RigidbodyConstraints::None;
    body->useGravity = true;
    body->collisionDetectionMode = engine::physics::CollisionDetectionMode::Continuous;
    body->AddForce(LaunchDirection(anglePercent) * (maxForce * forcePercent),
                   engine::physics::ForceMode::Impulse);
    isMoving = true;
    launched_ = true;
    launchedAt_ = world().clock.time();
}

void Marble::AddContinousForce(Vector3 force) {
    if (Rigidbody* body = Body()) body->AddForce(force, engine::physics::ForceMode::Force);
}

float Marble::StopSpeed() const {
    const MarbleGameManager* manager = MarbleGameManager::Existing();
    return manager && manager->EndOfMarble() ? LAST_STOP_SPEED : STOP_SPEED;
}

void Marble::FixedUpdate() {
    if (!isMoving) return;
    Rigidbody* body = Body();
    if (!body) return;
    const Vector3 velocity = body->velocity();
    const float threshold = StopSpeed();
    // Before the launch impulse has acted the speed reads zero, and so does the last velocity.
    const bool rests =
        velocity.SqrMagnitude() <= threshold * threshold && lastVelocity.SqrMagnitude() >= 1e-10f;
    // Height and time end the run whatever the speed is, since a falling marble would never pass
    // the rest test.
    const bool fellOff = transform().position().y < killHeight;
    const bool tooLong = world().clock.time() - launchedAt_ > maxMovingSeconds;
    if (rests || fellOff || tooLong) {
        Stop();
        if (fellOff) gameObject().SetActive(false);
    }
    // Read again instead of reusing velocity, because Stop may just have zeroed it.
    lastVelocity = body->velocity();
}

void Marble::Stop() {
    // Cleared before the notice goes out, so an observer that asks stopped() already gets true.
    isMoving = false;
    Observer::Instance().Notify(ObserverKey::MarbleStop);
    if (Rigidbody* body = Body()) {
        body->SetVelocity({});
        // A marble left spinning would roll on from its spin after it was declared at rest.
        body->SetAngularVelocity({});
    }
}

void Marble::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (!collision.gameObject) return;
    if (collision.gameObject->layer() == world().layers.NameToLayer(marbles::LAYER_GROUND))
        Play(PreConsts::SOUND_MARBLE_LANDING);
}

} // namespace tenfold
