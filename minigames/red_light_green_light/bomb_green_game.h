#pragma once
// A bomb of the later stages: held by a soldier (kinematic), thrown (a falling trigger
// pulled towards its target), landed on the ground (showing its blast circle and ticking),
// and 3 s after landing exploded: the player's runner and the bots within 3 m are hit,
// and the bomb goes back to its pool.
#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/visual/particle_system.h"
#include "fighters/audio_entity.h"
#include "minigames/red_light_green_light/obstacle.h"

namespace tenfold {

class BombGreenGame final : public Obstacle {
public:
    static constexpr float BLAST_RADIUS = 3.0f;          // metres
    engine::Weak<engine::GameObject> explodeRange;       // shows the blast circle once landed
    engine::Weak<engine::visual::ParticleSystem> effect; // played on landing
    engine::Weak<AudioEntity> audioEntity;
    bool isFree = false;  // flying: pulled towards the target, lands on the ground
    float force = 5.0f;   // metres per second added towards the target each physics step
    float maxTime = 3.0f; // seconds from landing to the explosion
    engine::Vector3 targetPosition;
    int lastcolliderLength = 0;

    // Leaves the hand and flies.
    void Release();
    // Kinematic: a solid ball that follows its transform. Not: a falling trigger.
    void SetKinematic(bool isKinematic);
    void SetTargetPosition(engine::Vector3 target) { targetPosition = target; }
    void CountDown();
    // Ready for another throw.
    void PrepareToUse() override;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    engine::physics::Rigidbody* Body();
    engine::physics::SphereCollider* Sphere();
    void Land();
    // Who is within the blast. `always` rebuilds the bots even when their number is unchanged.
    void SenseRunners(bool always);
    engine::Sequence Fuse();
    void Explode();
    engine::Weak<engine::physics::Rigidbody> _rigidbody;
    engine::Weak<engine::physics::SphereCollider> _sphereCollider;
    engine::SequenceHandle fuse_;
};

} // namespace tenfold
