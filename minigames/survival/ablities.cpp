/*
 * Carries out a fighter's attack with the weapon it holds. Ablity picks the component for the
 * current kind, hands it the target and runs it. The throwing kinds take a weapon from the pool,
 * place it at the hand and launch it, after which it flies on its own; the spear instead checks a
 * box ahead of the fighter over up to two physics steps.
 */
#include "minigames/survival/ablities.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/survival/stone.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemy.h"
#include "minigames/survival/weapon_pool.h"

namespace tenfold {

using engine::Vector3;

engine::GameObject* Ablities::Fighter() const {
    engine::Transform* parent = transform().parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    return grand ? &grand->gameObject() : nullptr;
}

ItemPool* ThrowStone::Take() {
    WeaponPool* pool = WeaponPool::Instance(world());
    return pool ? pool->SpawnStone(stoneTf) : nullptr;
}

ItemPool* ReleaseAxe::Take() {
    WeaponPool* pool = WeaponPool::Instance(world());
    return pool ? pool->SpawnAxe(stoneTf) : nullptr;
}

void ThrowStone::DoAblity() {
    // A missing pool gives null, and the cast passes null through, so one check covers that and an
    // item that is not a Stone.
    auto* weapon = dynamic_cast<Stone*>(Take());
    if (!weapon) return;
    weapon->transform().SetParent(nullptr);
    const Vector3 hand = transform().position();
    weapon->transform().SetPosition(hand + Vector3::Up() * Lift());
    // The direction is measured from the hand, not from the lifted start point. With no target
    // left, the previous targetVector is used again.
    if (const engine::GameObject* target = targetTf.Get())
        targetVector = (target->transform().position() - hand).Normalized();
    // The owner goes in before the launch, because the weapon's trigger handler compares against
    // it to spare the thrower.
    weapon->owner = Fighter();
    weapon->SetTargetVector(targetVector);
}

void Spear::Start() {
    // An owner assigned before Start is kept.
    if (!owner) owner = Fighter();
}

void Spear::DoAblity() {
    // A thrust still running is stopped first, since two would share volumeEnabled.
    StopAllSequences();
    StartSequence(Thrust());
}

engine::Sequence Spear::Thrust() {
    volumeEnabled = true;
    for (int step = 0; step < 2 && volumeEnabled; ++step) {
        co_await engine::WaitForFixedUpdate();
        engine::GameObject* self = owner.Get();
        // The owner is looked up again after each wait, as it may have gone in the meantime.
        if (!self) break;
        const engine::Transform& body = self->transform();
        // With reach 1.75 and a half depth of 1.75, the box runs from 0 to 3.5 m ahead; raised by
        // 1 with a half height of 1, it spans 0 to 2 m up.
        const Vector3 centre = body.position() + body.forward() * reach + Vector3::Up() * 1.0f;
        const std::uint32_t mask = world().layers.GetMask({survival::LAYER_ENEMY, survival::LAYER_CHARACTER});
        for (engine::physics::Collider* c : world().System<engine::physics::PhysicsWorld>().OverlapBox(
                 centre, halfExtents, body.rotation(), mask,
                 engine::physics::QueryTriggerInteraction::Ignore)) {
            engine::GameObject& struck = c->gameObject();
            if (&struck == self) continue;
            if (auto* bot = struck.GetComponent<SurvivalGameEnemy>())
                bot->Die();
            else if (auto* player = struck.GetComponent<SurvivalGameCharacter>())
                player->Die();
            volumeEnabled = false; // the first fighter met decides
            break;
        }
    }
    volumeEnabled = false;
}

void Ablity::DoAblity(engine::GameObject* target) {
    // The index is checked against the array size, so an out-of-range kind ends in the warning
    // below.
    auto index = static_cast<std::size_t>(currentAblity);
    Ablities* use = index < ablities.size() ? ablities[index].Get() : nullptr;
    WARN_RETURN_IF(!use, "Ablity: no weapon-use component for the held weapon");
    use->targetTf = target;
    use->DoAblity();
}

} // namespace tenfold
