/*
 * Gives the shared bot fighter its hide and seek reactions: a chance of punching whoever bumps
 * into it, and a death that runs once. Both hang on the isDead mark, which Die sets and the
 * trigger handler reads.
 */
#include "minigames/hide_and_seek/hide_and_seek_game_enemy.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "minigames/hide_and_seek/hide_names.h"

namespace tenfold {

HideAndSeekGameEnemy::HideAndSeekGameEnemy() : BotFighter(BotMotionRow(Stages::hideandseek)) {}

// Looked up on first use and kept weakly; while nothing is found, the next call looks again.
SurvivalGameEntityParticle* HideAndSeekGameEnemy::Blood() {
    if (!_survivalGameEntityParticle)
        _survivalGameEntityParticle = GetComponent<SurvivalGameEntityParticle>();
    return _survivalGameEntityParticle.Get();
}

void HideAndSeekGameEnemy::OnTriggerEnter(engine::physics::Collider& other) {
    if (isDead) return; // the caught lie still
    engine::GameObject& body = other.gameObject();
    // Contacts with colliders on its own object do not count as a bump.
    if (&body == &gameObject()) return;
    const engine::Layers& layers = world().layers;
    if (body.layer() == layers.NameToLayer(hide::LAYER_CHARACTER) ||
        body.layer() == layers.NameToLayer(hide::LAYER_ENEMY))
        Punch(BUMP_PUNCH);
}

void HideAndSeekGameEnemy::Die() {
    if (isDead) return;
    static constexpr const char* CRIES[] = {AudioEntityName::BOT_DIE_1, AudioEntityName::BOT_DIE_2,
                                            AudioEntityName::BOT_DIE_3};
    PlaySound(CRIES[world().random.Range(1, 4) - 1]);
    if (SurvivalGameEntityParticle* blood = Blood()) blood->PlayBloodEffect(true);
    // Set before the removal begins, so a further Die call returns at the top.
    isDead = true;
    if (CharacterAnimation* a = Anim()) {
        a->Stun(false);
        a->Die();
    }
    StopAgent();
    // Comes after StopAgent, so the agent is told to stop while it is still enabled.
    if (engine::nav::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    Remove();
}

} // namespace tenfold
