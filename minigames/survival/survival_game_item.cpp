/*
 * Runs a weapon pickup that bobs above the ground and trades weapons with a fighter that touches
 * it. SetType chooses the model and starts the bobbing, and OnEnable starts the lifetime. The
 * pickup goes back to its pool when that time runs out or when a living fighter takes it,
 * whichever comes first.
 */
#include "minigames/survival/survival_game_item.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemy.h"
#include "minigames/survival/survival_game_item_manager.h"

namespace tenfold {

using engine::Vector3;

static constexpr float LOW = 0.3f, HIGH = 0.5f; // metres
static constexpr float LEG = 1.0f;              // seconds
static constexpr float DROP_BEHIND = 0.75f;     // metres

void SurvivalGameItem::SetType(AblityType kind) {
    type = kind;
    for (auto& model : weapon)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
    if (engine::GameObject* go = weapon[static_cast<std::size_t>(kind)].Get()) go->SetActive(true);
    Vector3 at = transform().position();
    at.y = LOW;
    // A reused pickup must not keep the last owner's bobbing chain besides a new one.
    engine::tween::KillTweens(transform());
    transform().SetPosition(at);
    // -1 sends the first leg up, which fits the start at LOW.
    currentDir = -1;
    Bob();
}

// Each finished leg starts the next in the other direction: up to 0.5, down to 0.3, 2 s for a full
// cycle. The chain has no end of its own and stops only when its tweens are killed.
void SurvivalGameItem::Bob() {
    const float to = currentDir == -1 ? HIGH : LOW;
    currentDir = -currentDir;
    engine::tween::MoveY(transform(), to, LEG).OnComplete([this] { Bob(); });
}

void SurvivalGameItem::OnEnable() {
    corReturnToPull = StartSequence(Lifetime());
}

void SurvivalGameItem::OnDisable() {
    // Breaks the endless chain, which would otherwise keep moving a pickup that is switched off.
    engine::tween::KillTweens(transform());
}

engine::Sequence SurvivalGameItem::Lifetime() {
    co_await engine::WaitForSeconds(survivalTime);
    ReturnToPool();
}

void SurvivalGameItem::OnTriggerEnter(engine::physics::Collider& other) {
    if (taken_ || inPool()) return;
    engine::GameObject& fighter = other.gameObject();
    const auto& layers = world().layers;
    SurvivalGameItemManager* items = SurvivalGameItemManager::Instance(world());
    const Vector3 behind = fighter.transform().position() - fighter.transform().forward() * DROP_BEHIND;
    if (fighter.layer() == layers.NameToLayer(survival::LAYER_CHARACTER)) {
        auto* player = fighter.GetComponent<SurvivalGameCharacter>();
        if (!player || player->isDead) return;
        // Set before anything is spawned or swapped, so a second contact returns at the top.
        taken_ = true;
        // The old weapon must be read before the swap: a player with an axe who touches a knife
        // leaves the axe behind. In the other order a second knife would drop.
        if (items) items->SpawnItem(behind, player->HeldWeapon());
        player->SetAblityType(type);
    } else if (fighter.layer() == layers.NameToLayer(survival::LAYER_ENEMY)) {
        auto* bot = fighter.GetComponent<SurvivalGameEnemy>();
        if (!bot || bot->isDead) return;
        taken_ = true;
        if (items) items->SpawnItem(behind, bot->HeldWeapon());
        bot->SetWeapon(type);
    } else {
        return;
    }
    Taken();
}

void SurvivalGameItem::Taken() {
    // Without this the old timer could run on and send the pickup back to the pool during its next
    // use.
    StopSequence(corReturnToPull);
    ReturnToPool();
}

} // namespace tenfold
