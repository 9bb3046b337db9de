/*
 * Launches a fighter that enters the pad's trigger, choosing the way by the body's layer name.
 * Both ways share one direction and play the bound sound once per launched component; a body on
 * another layer, or without a matching launchable component, gets neither launch nor sound.
 */
#include "fighters/spring_board.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "fighters/launchable.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

engine::Vector3 SpringBoard::LaunchDirection() const {
    using engine::Vector3;
    // With `isRight`, up minus left is (1, 1, 0), which normalizes to about (0.71, 0.71, 0).
    return (isRight ? Vector3::Up() - Vector3::Left() : Vector3::Up() - Vector3::Right()).Normalized();
}

static void Bound() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_BOUND);
}

void SpringBoard::OnTriggerEnter(engine::physics::Collider& other) {
    engine::GameObject& body = other.gameObject();
    const std::string& layer = world().layers.LayerToName(body.layer());
    const engine::Vector3 d = LaunchDirection();
    if (layer == "Character") {
        for (Component* c : body.GetComponents<Component>()) {
            auto* player = dynamic_cast<LaunchablePlayer*>(c);
            if (!player) continue;
            Bound();
            player->isGrounded = false;
            player->isJumping = true;
            player->beingPushed = true;
            // The upward speed below is added, not set: with gravityValue -9 it adds 3, so a
            // player falling at -5 still falls at -2.
            player->forceDirection = d;
            // A scene's positive gravity would give the root of a negative.
            player->playerVelocity.y += std::sqrt(std::max(0.0f, -player->gravityValue));
        }
    } else if (layer == "Enemy") {
        for (Component* c : body.GetComponents<Component>())
            if (auto* bot = dynamic_cast<LaunchableBot*>(c)) {
                Bound();
                bot->Jump(d);
            }
    }
}

} // namespace tenfold
