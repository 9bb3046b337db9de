#pragma once
// A seeker's sight: a fan of rays along its object's forward axis, spread over its right
// axis, stopped by whatever `VisionObstructingLayer` holds (walls and hiders), and drawn on
// the floor as a mesh that reaches exactly as far as each ray. The nearest living hider any
// ray touched is `target`; while there is one the cone shows its alarm colour.
#include <memory>

#include "engine/scene/component.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/renderer.h"

namespace tenfold {

class VisionCone final : public engine::Component {
public:
    std::shared_ptr<engine::visual::Material> VisionConeMaterial;
    std::shared_ptr<engine::visual::Material> VisionConeRedMaterial;
    float VisionRange = 7.0f;  // metres; the seeker rewrites it each countdown tick
    float VisionAngle = 70.0f; // degrees as set, radians from creation on
    std::uint32_t VisionObstructingLayer = 0;
    int VisionConeResolution = 120; // rays; at least 2
    float drawHeight = 0.0f;        // where the mesh lies below the rays, in the cone's space

    std::shared_ptr<engine::visual::Mesh> VisionConeMesh;
    engine::Weak<engine::visual::MeshFilter> MeshFilter_;
    engine::Weak<engine::visual::MeshRenderer> meshRenderer;
    engine::Weak<engine::GameObject> target; // nearest hider seen in the last sweep

    // One sweep of every ray and a fresh mesh; the frame step runs it.
    void Sweep();
    // Whether the last sweep saw anybody.
    bool alarmed() const { return alarmed_; }

protected:
    void Awake() override;
    void Update() override { Sweep(); }

private:
    bool alarmed_ = false;
};

} // namespace tenfold
