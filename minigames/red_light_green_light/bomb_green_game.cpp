/*
 * Takes a bomb through one throw: Release sets it flying, FixedUpdate pulls it to the target, Land
 * freezes it and lights the fuse, and Explode kills whoever is near and returns it to the pool.
 * isFree marks the flight and gates both the pull and the landing. SenseRunners keeps the player
 * and bot lists current in every physics step. PrepareToUse clears what the last throw left
 * behind.
 */
#include "minigames/red_light_green_light/bomb_green_game.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "fighters/bomb_game_particle.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_names.h"
#include "shell/gamemanager.h"

namespace tenfold {

using engine::Vector3;

static constexpr float LANDED_HEIGHT = 0.2f;

engine::physics::Rigidbody* BombGreenGame::Body() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::physics::Rigidbody>();
    return _rigidbody.Get();
}

engine::physics::SphereCollider* BombGreenGame::Sphere() {
    if (!_sphereCollider) _sphereCollider = GetComponent<engine::physics::SphereCollider>();
    return _sphereCollider.Get();
}

void BombGreenGame::PrepareToUse() {
    isFree = false;
    // A count of 0 matches the emptied list, so the first bot to come near forces a rebuild.
    lastcolliderLength = 0;
    listEnemy.clear();
    player.Reset();
    if (auto* circle = explodeRange.Get()) circle->SetActive(false);
}

// Unparenting comes first so the hand no longer carries the bomb. Once isFree is set, the next
// physics step begins the pull.
void BombGreenGame::Release() {
    transform().SetParent(nullptr);
    transform().SetLocalRotation(engine::Quaternion::Identity());
    SetKinematic(false);
    isFree = true;
}

void BombGreenGame::SetKinematic(bool isKinematic) {
    if (auto* body = Body()) {
        body->isKinematic = isKinematic;
        body->useGravity = !isKinematic;
        // Without this the bomb would keep its flight speed from before it was frozen.
        if (isKinematic) body->SetVelocity(Vector3::Zero());
    }
    if (auto* sphere = Sphere()) sphere->isTrigger = !isKinematic;
}

void BombGreenGame::FixedUpdate() {
    SenseRunners(false);
    if (!isFree) return;
    if (auto* body = Body()) {
        const Vector3 towards = (targetPosition - transform().position()).Normalized();
        // VelocityChange ignores mass and adds up: with force 5 and a steady direction, three
        // steps add 15 m/s.
        body->AddForce(towards * force, engine::physics::ForceMode::VelocityChange);
    }
}

void BombGreenGame::SenseRunners(bool always) {
    auto& physics = world().System<engine::physics::PhysicsWorld>();
    const Vector3 at = transform().position();
    const std::uint32_t playerMask = world().layers.GetMask({redlight::LAYER_PLAYER});
    const std::uint32_t enemyMask = world().layers.GetMask({redlight::LAYER_ENEMY});
    // Cleared on each pass, so a player who has left the radius is not hit.
    player.Reset();
    if (playerMask)
        for (auto* c : physics.OverlapSphere(at, BLAST_RADIUS, playerMask))
            if (auto* runner = c->gameObject().GetComponentInParent<tenfold::player>()) {
                player = runner;
                break;
            }
    if (!enemyMask) return;
    const auto near = physics.OverlapSphere(at, BLAST_RADIUS, enemyMask);
    // The count is of colliders, not bots: a bot with two colliders counts as 2 but gets one entry
    // in listEnemy.
    if (!always && static_cast<int>(near.size()) == lastcolliderLength) return;
    lastcolliderLength = static_cast<int>(near.size());
    listEnemy.clear();
    for (auto* c : near)
        if (auto* bot = c->gameObject().GetComponentInParent<enemies>();
            bot && std::find(listEnemy.begin(), listEnemy.end(), bot) == listEnemy.end())
            listEnemy.emplace_back(bot);
}

void BombGreenGame::OnTriggerEnter(engine::physics::Collider& other) {
    Obstacle::OnTriggerEnter(other);
    if (other.gameObject().layer() == world().layers.NameToLayer(redlight::LAYER_GROUND)) Land();
}

void BombGreenGame::Land() {
    // Only a flying bomb lands: a second contact must not light a second fuse.
    if (!isFree) return;
    if (auto* circle = explodeRange.Get()) {
        circle->transform().SetEulerAngles({90, 0, 0});
        circle->SetActive(true);
    }
    // Ends the pull in FixedUpdate and turns further ground contacts away.
    isFree = false;
    SetKinematic(true);
    if (auto* landing = effect.Get()) landing->Play();
    Vector3 at = transform().position();
    // The bomb rests at a fixed height, however deep in the ground the contact was noticed.
    at.y = LANDED_HEIGHT;
    transform().SetPosition(at);
    CountDown();
}

void BombGreenGame::CountDown() {
    maxTime = 3.0f;
    if (auto* sound = audioEntity.Get()) sound->PlaySound(AudioEntityName::FAST_BOMB_TICK);
    // Stopping the earlier fuse keeps a repeated call from exploding the bomb twice.
    StopSequence(fuse_);
    fuse_ = StartSequence(Fuse());
}

engine::Sequence BombGreenGame::Fuse() {
    co_await engine::WaitForSeconds(maxTime);
    Explode();
}

void BombGreenGame::Explode() {
    // Leaving the bomb's own volume takes a bot off the list while it is still as near, and
    // an unchanged count would never put it back: look afresh.
    SenseRunners(true);
    if (BombGameParticle* blast = BombGameParticle::Find(world())) blast->Explosion(transform().position());
    if (tenfold::player* runner = player.Get()) runner->DeadMethod(); // only a caught runner dies
    Gamemanager* manager = Gamemanager::ins.Get();
    // Walking a copy keeps the loop valid if a dying bot changes listEnemy.
    auto hit = listEnemy;
    for (auto& weak : hit) {
        enemies* bot = weak.Get();
        if (!bot) continue;
        if (manager) {
            // The bot leaves the racing list before it dies, so the manager's lists already agree
            // when Die runs.
            std::erase_if(manager->enemiesList, [bot](const auto& w) { return w == bot; });
            manager->DummyList.emplace_back(bot);
        }
        bot->Die();
    }
    if (auto* circle = explodeRange.Get()) circle->SetActive(false);
    // Comes last, since the pool may hand the bomb out again from here on.
    ReturnToPool();
}

} // namespace tenfold
