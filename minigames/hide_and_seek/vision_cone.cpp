/*
 * Turns a fan of raycasts into both a seeker's target and the shape drawn on the floor, so what is
 * drawn and what is seen can't drift apart. Awake creates the renderer and mesh; after that each
 * frame's Sweep casts the rays, picks the target, switches the material if the alarm changed and
 * refills the mesh.
 */
#include "minigames/hide_and_seek/vision_cone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_and_seek_game_enemy.h"
#include "minigames/hide_and_seek/hide_names.h"

namespace tenfold {

using engine::Vector3;

void VisionCone::Awake() {
    meshRenderer = gameObject().AddComponent<engine::visual::MeshRenderer>();
    meshRenderer->SetSharedMaterial(VisionConeMaterial);
    meshRenderer->castShadows = false;
    MeshFilter_ = gameObject().AddComponent<engine::visual::MeshFilter>();
    // Each cone owns its mesh, since Sweep rewrites it in place.
    VisionConeMesh = std::make_shared<engine::visual::Mesh>();
    VisionConeMesh->name = "VisionCone";
    MeshFilter_->mesh = VisionConeMesh;
    // Converts in place, so 70 becomes about 1.22, and a later write must be in radians.
    VisionAngle *= engine::PI / 180.0f;
}

// A hider still in the game: corpses lie on their layer for a while and must not be chased.
static bool LivingHider(engine::GameObject& go, int character, int enemy) {
    if (go.layer() == character) {
        const auto* player = go.GetComponent<HideAndSeekCharacter>();
        return !player || !player->isDead;
    }
    if (go.layer() == enemy) {
        const auto* bot = go.GetComponent<HideAndSeekGameEnemy>();
        return !bot || !bot->isDead;
    }
    return false;
}

void VisionCone::Sweep() {
    const int rays = std::max(2, VisionConeResolution); // fewer would divide by zero
    engine::World& w = world();
    auto& physics = w.System<engine::physics::PhysicsWorld>();
    const int character = w.layers.NameToLayer(hide::LAYER_CHARACTER);
    const int enemy = w.layers.NameToLayer(hide::LAYER_ENEMY);
    const engine::Transform& t = transform();
    const Vector3 origin = t.position();
    const Vector3 forward = t.forward(), right = t.right();

    std::vector<Vector3> vertices;
    vertices.reserve(static_cast<std::size_t>(rays) + 1);
    vertices.push_back({0, drawHeight, 0});
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    bool seen = false;
    for (int i = 0; i < rays; ++i) {
        // Both edges are included: 120 rays over 70 degrees run from -35 to +35 in steps of about
        // 0.59.
        const float theta =
            -VisionAngle / 2 + static_cast<float>(i) * VisionAngle / static_cast<float>(rays - 1);
        const float s = std::sin(theta), c = std::cos(theta);
        float reach = VisionRange;
        // Only the first hit counts, so a wall hides whoever stands behind it. A miss leaves the
        // full range.
        if (auto hit = physics.Raycast(origin, forward * c + right * s, VisionRange, VisionObstructingLayer,
                                       engine::physics::QueryTriggerInteraction::Ignore)) {
            reach = hit->distance;
            engine::GameObject& other = hit->collider->gameObject();
            if (LivingHider(other, character, enemy)) {
                seen = true;
                // Measured to the hider's position, not the hit point, so every ray on one hider
                // gives the same distance. On a tie the earlier ray's hider stays.
                const float d = Vector3::Distance(other.transform().position(), origin);
                if (!best || d < bestDistance) {
                    best = &other;
                    bestDistance = d;
                }
            }
        }
        // Same angle in local space, with x for right and z for forward. Ray i becomes vertex i +
        // 1.
        vertices.push_back({s * reach, drawHeight, c * reach});
    }
    // Assigned even when null, so a hider who slips away is dropped at once.
    target = best;
    if (seen != alarmed_) {
        alarmed_ = seen;
        if (auto* r = meshRenderer.Get())
            r->SetSharedMaterial(seen ? VisionConeRedMaterial : VisionConeMaterial);
    }

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(3 * (rays - 1)));
    // Each triangle joins the centre to two neighbouring rays; three rays give (0, 1, 2) and (0,
    // 2, 3). Stopping at rays - 1 keeps k + 1 on the last vertex.
    for (int k = 1; k < rays; ++k) {
        triangles.push_back(0);
        triangles.push_back(k);
        triangles.push_back(k + 1);
    }
    VisionConeMesh->Clear();
    VisionConeMesh->SetVertices(std::move(vertices));
    VisionConeMesh->SetTriangles(std::move(triangles));
    VisionConeMesh->RecalculateNormals();
    VisionConeMesh->RecalculateBounds();
    if (auto* filter = MeshFilter_.Get()) filter->mesh = VisionConeMesh;
}

} // namespace tenfold
