/*
 * Turns an overlap into a shove: the owner's position sets where it comes from, the layer of the
 * body entered decides which BePushed is called, and OnPush then reports back.
 */
#include "minigames/plate_jumping/jumping_game_trigger_attack.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "minigames/plate_jumping/jumping_game_character.h"
#include "minigames/plate_jumping/jumping_game_enemy.h"
#include "minigames/plate_jumping/jumping_names.h"

namespace tenfold {

void JumpingGameTriggerAttack::OnTriggerEnter(engine::physics::Collider& other) {
    engine::GameObject* self = owner.Get();
    engine::GameObject& body = other.gameObject();
    if (!canPush || !self || &body == self) return;
    const engine::Vector3 from = self->transform().position();
    const int layer = body.layer();
    const auto& layers = world().layers;
    if (layer == layers.NameToLayer(jumping::LAYER_ENEMY)) {
        // A collider on the layer without a jumper on it is scenery: nothing is shoved.
        auto* bot = body.GetComponent<JumpingGameEnemy>();
        if (!bot) return;
        // Only the player's shove of a bot is scaled: a bot shoving a bot keeps 1, and a shove
        // against the player carries no factor.
        float co = 1.0f;
        if (self->layer() == layers.NameToLayer(jumping::LAYER_CHARACTER))
            if (auto* player = self->GetComponent<JumpingGameCharacter>()) co = player->speedCoefficient;
        bot->BePushed(from, co);
    } else if (layer == layers.NameToLayer(jumping::LAYER_CHARACTER)) {
        auto* player = body.GetComponent<JumpingGameCharacter>();
        if (!player) return;
        player->BePushed(from);
    } else {
        return;
    }
    // Also reached when the target was already launched and ignored the shove, so the owner hears
    // of that one too.
    OnPush.Invoke();
}

} // namespace tenfold
