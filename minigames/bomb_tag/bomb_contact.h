#pragma once
// What a fighter's contact volume reports: another fighter's body (its character mover),
// never the volumes of others or its own parts, so each touch is heard once a side.
#include <string_view>

#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tenfold::bombtag {

// The touching fighter's object when `other` is another fighter's body on `layer`, else none.
inline engine::GameObject* TouchingFighter(engine::physics::Collider& other, const engine::GameObject& self,
                                           std::string_view layer) {
    if (!dynamic_cast<engine::physics::CharacterController*>(&other)) return nullptr;
    engine::GameObject& body = other.gameObject();
    if (&body == &self) return nullptr;
    return body.world().layers.LayerToName(body.layer()) == layer ? &body : nullptr;
}

} // namespace tenfold::bombtag
