/*
 * Flies a pooled weapon from launch to its return to the pool. Enabling it resets its state and
 * starts the return timer, SetTargetVector launches it, FixedUpdate moves and spins it, and
 * trigger contacts decide whom it hits and whether it stops. isThrowing gates both movement and
 * hits, so nothing happens before the launch or after the end.
 */
#include "minigames/survival/stone.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "framework/observer.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemy.h"
#include "minigames/survival/survival_names.h"
#include "minigames/survival/survival_soldier.h"

namespace tenfold {

using engine::Vector3;

void Stone::SetTargetVector(Vector3 direction) {
    targetVector = direction;
    isThrowing = true;
    // Yaw that turns the right axis onto the heading: direction (1, 0, 0) gives 0 degrees, and (0,
    // 0, 1) gives atan2(-1, 0), which is -90.
    yRotation = std::atan2(-direction.z, direction.x) * 180.0f / engine::PI;
    transform().SetEulerAngles({Pitch(), yRotation, zRotation});
}

void Stone::OnEnable() {
    // A pooled weapon comes back with the values of its last flight, so these are reset on each
    // enable.
    isThrowing = false;
    zRotation = 0;
    // The timer counts from enabling, not from the launch. At 7 m/s for 1 second, a weapon
    // launched at once covers about 7 m.
    corReturnToPull = StartSequence(ReturnAfterFlight());
}

engine::Sequence Stone::ReturnAfterFlight() {
    co_await engine::WaitForSeconds(flyTime);
    isThrowing = false;
    ReturnToPool();
}

void Stone::FixedUpdate() {
    if (!isThrowing) return;
    const float dt = world().clock.fixedDeltaTime();
    transform().SetPosition(transform().position() + targetVector * (speed * dt));
    // At 4 turns per second and a step of 0.02 s this is 28.8 degrees; the fmod below keeps the
    // angle from growing without limit.
    zRotation -= rotationSpeed * 360.0f * dt;
    zRotation = std::fmod(zRotation, 360.0f);
    transform().SetEulerAngles({Pitch(), yRotation, zRotation});
}

void Stone::OnTriggerEnter(engine::physics::Collider& other) {
    // One step may bring two fighters: a knife that is done already kills nobody more.
    if (!isThrowing) return;
    engine::GameObject& struck = other.gameObject();
    if (&struck == owner.Get()) return;
    const auto& layers = world().layers;
    const int layer = struck.layer();
    if (layer == layers.NameToLayer(survival::LAYER_GROUND)) {
        Done();
        return;
    }
    if (layer != layers.NameToLayer(survival::LAYER_CHARACTER) &&
        layer != layers.NameToLayer(survival::LAYER_ENEMY) &&
        layer != layers.NameToLayer(survival::LAYER_BOSS))
        return;
    Hit(struck);
    if (isDestroyOnTrigger) Done();
}

void Stone::Hit(engine::GameObject& struck) {
    const auto& layers = world().layers;
    const int layer = struck.layer();
    if (layer == layers.NameToLayer(survival::LAYER_CHARACTER)) {
        if (auto* player = struck.GetComponent<SurvivalGameCharacter>()) player->Die();
    } else if (layer == layers.NameToLayer(survival::LAYER_ENEMY)) {
        auto* bot = struck.GetComponent<SurvivalGameEnemy>();
        // A bot already dead is skipped, so it cannot count as a second kill.
        if (!bot || bot->isDead) return;
        const engine::GameObject* thrower = owner.Get();
        // Only a weapon thrown from the character layer reports a player kill; bots killing each
        // other do not.
        if (thrower && thrower->layer() == layers.NameToLayer(survival::LAYER_CHARACTER))
            Observer::Instance().Notify(ObserverKey::PlayerHaveKill);
        bot->Die();
    } else if (auto* guard = struck.GetComponent<SurvivalSoldier>()) {
        guard->Whyyy(true);
    }
}

void Stone::Done() {
    isThrowing = false;
    // Without this the old timer could fire after the weapon was taken again and cut the new
    // flight short.
    StopSequence(corReturnToPull);
    ReturnToPool();
}

void Axe::OnEnable() {
    Stone::OnEnable();
    // An axe that met a wall early may still have its growth tween running, which would fight the
    // scale reset on reuse.
    engine::tween::KillTweens(transform());
    transform().SetLocalScale(Vector3::One());
    engine::tween::Scale(transform(), 1.5f, flyTime);
}

} // namespace tenfold
