/*
 * Builds scene objects that are ready to show: a mesh in a material, or a particle effect that
 * waits to be played. PlacePrimitive goes through CreatePrimitive and then adjusts the result,
 * while CreateBurst fills in a ParticleLook and leaves the rest to CreateParticles.
 * MaterialPalette supplies materials by name, which can be handed to PlacePrimitive so that
 * several objects share one.
 */
#include "engine/visual/primitive.h"

#include "engine/scene/world.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/renderer.h"

namespace engine::visual {

GameObject* CreatePrimitive(World& world, PrimitiveType type, std::string name, GameObject* parent) {
    GameObject* go = world.CreateObject(std::move(name), parent);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Primitive(type);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Default"));
    return go;
}

GameObject* PlacePrimitive(GameObject* parent, std::string name, PrimitiveType type, const Placement& at,
                           const std::shared_ptr<Material>& material) {
    GameObject* go = CreatePrimitive(parent->world(), type, std::move(name), parent);
    Transform& t = go->transform();
    t.SetLocalPosition(at.position);
    t.SetLocalScale(at.scale);
    t.SetLocalEulerAngles(at.euler);
    // Takes the place of the "Default" material that CreatePrimitive has just put in the first
    // slot.
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

ParticleSystem* CreateParticles(GameObject* parent, std::string name, Vector3 local,
                                const ParticleLook& look) {
    GameObject* go = parent->world().CreateObject(std::move(name), parent);
    go->transform().SetLocalPosition(local);
    go->transform().SetLocalEulerAngles(look.euler);
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = look.looping;
    // A looping effect emits at a steady rate, and a burst has rate 0 and emits once at time 0.
    // With count 30 that is 30 per second, or 30 at once.
    particles->duration = look.looping ? 1.0f : 0.2f;
    particles->rateOverTime = look.looping ? static_cast<float>(look.count) : 0.0f;
    if (!look.looping) particles->bursts = {{0, look.count}};
    particles->startSpeed = look.speed;
    particles->startSize = look.size;
    particles->startLifetime = look.life;
    particles->startColor = look.color;
    particles->coneAngle = look.cone;
    particles->gravityModifier = look.gravity;
    particles->endSize = look.endSize;
    // A looping effect holds about count * life particles, so this cap is reached once life passes
    // 2 seconds.
    particles->maxParticles = look.count * 2;
    particles->simulationSpace = SimulationSpace::World;
    return particles;
}

ParticleSystem* CreateBurst(GameObject* parent, std::string name, Vector3 local, Color color, int count,
                            float speed, float size, float lifetime) {
    return CreateParticles(parent, std::move(name), local,
                           {.color = color, .count = count, .speed = speed, .size = size, .life = lifetime});
}

std::shared_ptr<Material> MaterialPalette::operator()(const std::string& name, Color color) {
    // Indexing inserts an empty pointer for a new name, which the test below fills. The colour
    // counts only then: a later request for the same name with another colour gets the first
    // material unchanged.
    auto& found = materials_[name];
    if (!found) {
        found = std::make_shared<Material>(name);
        found->SetColor(color);
    }
    return found;
}

} // namespace engine::visual
