#pragma once
// A thrown marble: a physics sphere on the layer "Character". Shoot launches it along its
// forward axis turned by up to maxAngle degrees; from then on each physics step tests
// whether it has come to rest (0.5 m/s, 0.2 for the level's last marble) and, once it has,
// posts "MarbleStop" a single time and is never tested again. A marble that leaves the
// board or never settles is stopped all the same, so the level always goes on.
#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace tenfold {

class Marble final : public engine::Component {
public:
    static constexpr float STOP_SPEED = 0.5f;      // m/s
    static constexpr float LAST_STOP_SPEED = 0.2f; // m/s, for the level's last marble

    bool isMoving = false; // from the launch until the stop test fires
    bool inHole = false;   // a hole counts this marble
    engine::Vector3 lastVelocity;
    float maxAngle = -21.0f;        // degrees of yaw at full deflection
    float maxForce = 12.0f;         // impulse of a full-strength throw
    float drag = 0.75f;             // linear drag from the launch on
    float maxMovingSeconds = 15.0f; // a marble still rolling after this long is stopped
    float killHeight = -3.0f;       // a marble below this has left the board

    // `anglePercent` in -1 … +1, `forcePercent` up to 1.
    void Shoot(float anglePercent, float forcePercent);
    void AddContinousForce(engine::Vector3 force);
    // The marble's forward axis turned by maxAngle × anglePercent about its up axis.
    engine::Vector3 LaunchDirection(float anglePercent) const;
    engine::physics::Rigidbody* Body();
    // Launched and come to rest.
    bool stopped() const { return launched_ && !isMoving; }

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

private:
    float StopSpeed() const;
    void Stop();
    engine::Weak<engine::physics::Rigidbody> _rgBody;
    double launchedAt_ = 0;
    bool launched_ = false;
};

} // namespace tenfold
