#pragma once
// A thrown weapon in flight: `Stone` is the knife, `Axe` the axe. Launched along a unit
// direction, it flies `speed` metres a second spinning about its own forward axis, and goes
// back to its pool `flyTime` seconds after it was enabled or at what ends it: a wall on
// "Ground", or, for the knife, the first fighter it hits. It never hurts its `owner`. The
// axe grows from 1 to 1.5 as it flies and flies on through the fighters it kills.
#include "engine/scene/game_object.h"
#include "framework/item_pool_manager.h"

namespace engine::physics {
class Collider;
}

namespace tenfold {

class Stone : public ItemPool {
public:
    float flyTime = 1.0f;         // seconds
    engine::Vector3 targetVector; // unit direction of flight
    float speed = 7.0f;           // metres per second
    float rotationSpeed = 4.0f;   // turns per second
    float zRotation = 0.0f;       // degrees
    float yRotation = 0.0f;       // degrees: the heading
    engine::Weak<engine::GameObject> owner;
    bool isDestroyOnTrigger = true;
    engine::SequenceHandle corReturnToPull;
    bool isThrowing = false;

    // Launches along `direction`, turned so the weapon's right axis points along its
    // horizontal part.
    void SetTargetVector(engine::Vector3 direction);

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    virtual float Pitch() const { return 0.0f; } // degrees about x

private:
    void Hit(engine::GameObject& struck);
    void Done();
    engine::Sequence ReturnAfterFlight();
};

class Axe final : public Stone {
public:
    Axe() { isDestroyOnTrigger = false; }

protected:
    void OnEnable() override;
    float Pitch() const override { return 90.0f; }
};

} // namespace tenfold
