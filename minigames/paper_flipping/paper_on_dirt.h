#pragma once
// The folded paper on the ground, the one a throw tries to turn over. At rest it is kinematic
// and without gravity; a hit gives it a jolt: a push of 2 straight up at its own position,
// then, once it has left the ground, a push of 0.25 at the aimed point in a random upward
// direction.
//
// Its own position is the paper's fold, off its middle, so the first push lifts that edge:
// the body (on this object or a parent) spins about its middle while the fold rises.
#include <memory>

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/visual/material.h"
#include "engine/visual/renderer.h"

namespace tenfold {

class PaperOnDirt final : public engine::Component {
public:
    static constexpr float LIFT_IMPULSE = 2.0f;
    static constexpr float PUSH_IMPULSE = 0.25f;
    static constexpr float GROUND_PROBE = 0.05f; // metres of ray below its position

    engine::Weak<engine::visual::MeshRenderer> mesh;
    std::shared_ptr<engine::visual::Material> materialBlue, materialRed;
    bool isGrounded = false; // refreshed every frame

    // Blue or red look, and back at rest.
    void ChangeMaterial(bool isBlue);
    void AddForceAtPoint(engine::Vector3 position);
    // Puts the paper at rest with its own position and rotation there (its body moves with it).
    void PlaceAt(engine::Vector3 position, engine::Quaternion rotation);
    // Its rotation about x, degrees in [0, 360).
    float AngleX() const;
    engine::physics::Rigidbody* Body();

protected:
    void Update() override;

private:
    void Rest();
    engine::Sequence Jolt(engine::Vector3 position);
    engine::SequenceHandle jolt_;
    engine::Weak<engine::physics::Rigidbody> body_;
};

} // namespace tenfold
