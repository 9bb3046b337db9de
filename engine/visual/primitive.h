#pragma once
// A scene object showing a primitive mesh in a default material. Colliders are the
// physics layer's business: add one if the object should be solid.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace engine::visual {

GameObject* CreatePrimitive(World& world, PrimitiveType type, std::string name, GameObject* parent = nullptr);

// Where a placed primitive sits under its parent.
struct Placement {
    Placement(Vector3 at, Vector3 size = Vector3::One(), Vector3 angles = {})
        : position(at), scale(size), euler(angles) {}
    Vector3 position; // local
    Vector3 scale;
    Vector3 euler = Vector3{}; // local, degrees
};

// A primitive under `parent`, placed, in a shared material.
GameObject* PlacePrimitive(GameObject* parent, std::string name, PrimitiveType type, const Placement& at,
                           const std::shared_ptr<Material>& material);

class ParticleSystem;

// How a placed particle effect looks and moves.
struct ParticleLook {
    Color color = Color::White();
    int count = 30;       // particles of a burst; per second when looping
    float speed = 3;      // metres per second
    float size = 0.15f;   // metres
    float life = 0.8f;    // seconds
    float gravity = 0.6f; // of the world's
    float cone = 35;      // degrees
    bool looping = false;
    Vector3 euler = Vector3{}; // local, degrees; (-90, 0, 0) sends it upwards
    float endSize = 1;         // of the start size, as a particle dies
};

// A particle effect in world space under `parent`, stopped until played.
ParticleSystem* CreateParticles(GameObject* parent, std::string name, Vector3 local,
                                const ParticleLook& look);

// A burst of `count` particles in world space, stopped until played: a cone of 35 degrees
// under 0.6 of gravity.
ParticleSystem* CreateBurst(GameObject* parent, std::string name, Vector3 local, Color color, int count,
                            float speed, float size, float lifetime);

// The materials of one scene build: the same name gives the same material, so renderers
// share it.
class MaterialPalette {
public:
    std::shared_ptr<Material> operator()(const std::string& name, Color color);

private:
    std::map<std::string, std::shared_ptr<Material>> materials_;
};

} // namespace engine::visual
