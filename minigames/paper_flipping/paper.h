#pragma once
// The paper a thrower slams down. Only its first landing of a throw counts: on the ground or
// on the ground paper (layers "Ground" and "Object") it plays its sound and, on a hit, jolts
// the ground paper at the aimed point; anything else it flies on past. Later collisions are
// silent until it is thrown again. It flies on its own layer: once landed it passes through
// the ground paper, so the jolt is not smothered under it.
#include <memory>

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/visual/material.h"
#include "engine/visual/renderer.h"

namespace tenfold {

class PaperOnDirt;

class Paper final : public engine::Component {
public:
    // Closer than this to the struck paper's position, a landing on it sounds paper on paper.
    static constexpr float PAPER_ON_PAPER = 0.06f;

    bool isCollide = false;
    engine::Weak<PaperOnDirt> paperOnDirt;
    bool hit = false;
    engine::Vector3 hitPoint;
    engine::Weak<engine::visual::MeshRenderer> mesh;
    std::shared_ptr<engine::visual::Material> materialBlue, materialRed;

    void ChangeMaterial(bool isBlue);
    // Flying: gravity on, at rest before the push, then the impulse.
    void Launch(engine::Vector3 impulse);
    // Stopped, hidden and ready for the next throw.
    void Stop();
    engine::physics::Rigidbody* Body() const { return GetComponent<engine::physics::Rigidbody>(); }

protected:
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

private:
    void Land(const char* sound);
    void SetPassesThroughObjects(bool passes);
};

} // namespace tenfold
