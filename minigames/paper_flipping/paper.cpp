/*
 * Carries a throw from Launch through its first landing to Stop. isCollide marks the throw as
 * landed: Land sets it, and only Stop clears it, so Stop must come between two throws or the
 * second landing is ignored. Collision with the ground paper follows the same cycle, on from
 * Launch and off from Land.
 */
#include "minigames/paper_flipping/paper.h"

#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_on_dirt.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

void Paper::ChangeMaterial(bool isBlue) {
    if (auto* renderer = mesh.Get()) renderer->SetSharedMaterial(isBlue ? materialBlue : materialRed);
}

void Paper::Launch(engine::Vector3 impulse) {
    engine::physics::Rigidbody* body = Body();
    if (!body) return;
    // The last landing switched this collision off; left off, the paper would fly through the
    // ground paper.
    SetPassesThroughObjects(false);
    // Stop leaves the body kinematic and without gravity, so both are put back before the push.
    body->isKinematic = false;
    body->useGravity = true;
    // What is left of the last throw must not add to this one.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->AddForce(impulse, engine::physics::ForceMode::Impulse);
}

void Paper::Stop() {
    if (engine::physics::Rigidbody* body = Body()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->useGravity = false;
        body->isKinematic = true;
    }
    gameObject().SetActive(false);
    isCollide = false;
}

void Paper::SetPassesThroughObjects(bool passes) {
    const int object = world().layers.NameToLayer(paper::LAYER_OBJECT);
    // Nothing is done if the layer is not defined, or if the paper is itself on it, since the
    // switch would then turn off collisions within that layer.
    if (object < 0 || gameObject().layer() == object) return;
    // This acts on the pair of layers, so it holds for everything on them, not just for this
    // paper.
    world().System<engine::physics::PhysicsWorld>().IgnoreLayerCollision(gameObject().layer(), object,
                                                                         passes);
}

void Paper::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (isCollide || !collision.gameObject) return;
    const std::string& layer = world().layers.LayerToName(collision.gameObject->layer());
    if (layer == paper::LAYER_GROUND) {
        Land(PreConsts::SOUND_PAPERDIRT);
    } else if (layer == paper::LAYER_OBJECT) {
        // Measured between the two objects' positions, not from the point of contact: 0.05 apart
        // sounds paper on paper, 0.06 or more sounds like dirt.
        const float apart =
            engine::Vector3::Distance(transform().position(), collision.gameObject->transform().position());
        Land(apart < PAPER_ON_PAPER ? PreConsts::SOUND_PAPERPAPER : PreConsts::SOUND_PAPERDIRT);
    }
}

void Paper::Land(const char* sound) {
    isCollide = true;
    // Landed, the slam is spent: the ground paper must jump free of it, not into it.
    SetPassesThroughObjects(true);
    // A miss still plays its sound but leaves the ground paper alone.
    if (hit)
        if (PaperOnDirt* target = paperOnDirt.Get()) target->AddForceAtPoint(hitPoint);
    if (SoundPlayer* player = SoundPlayer::Get()) player->PlayOther(sound);
}

} // namespace tenfold
