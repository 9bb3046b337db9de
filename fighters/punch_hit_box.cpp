/*
 * Turns the first contact of an armed fist box into at most one punch, then switches the box off
 * until SetActiveBoxCollider(true) arms it again.
 */
#include "fighters/punch_hit_box.h"

#include "engine/scene/game_object.h"
#include "fighters/punchable.h"

namespace tenfold {

engine::physics::BoxCollider* PunchHitBox::Box() {
    if (!_boxCollider) _boxCollider = GetComponent<engine::physics::BoxCollider>();
    return _boxCollider.Get();
}

void PunchHitBox::SetActiveBoxCollider(bool active) {
    if (auto* box = Box()) box->SetEnabled(active);
}

void PunchHitBox::OnTriggerEnter(engine::physics::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (owner == &body) return;
    Punchable* hit = nullptr;
    for (Component* c : body.GetComponents<Component>()) {
        auto* target = dynamic_cast<Punchable*>(c);
        // The lowest Kind wins whatever the component order: a body carrying both
        // HideAndSeekCharacter and BombGameEnemy is punched as BombGameEnemy.
        if (target && (!hit || target->punchableKind() < hit->punchableKind())) hit = target;
    }
    if (hit) {
        if (auto* effect = PunchEffect.Get()) effect->Play();
        hit->BePunched();
    }
    SetActiveBoxCollider(false);
}

} // namespace tenfold
