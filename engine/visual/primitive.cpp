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
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

ParticleSystem* CreateBurst(GameObject* parent, std::string name, Vector3 local, Color color, int count,
                            float speed, float size, float lifetime) {
    GameObject* go = parent->world().CreateObject(std::move(name), parent);
    go->transform().SetLocalPosition(local);
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.2f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, count}};
    particles->startSpeed = speed;
    particles->startSize = size;
    particles->startLifetime = lifetime;
    particles->startColor = color;
    particles->coneAngle = 35;
    particles->gravityModifier = 0.6f;
    particles->maxParticles = count * 2;
    particles->simulationSpace = SimulationSpace::World;
    return particles;
}

std::shared_ptr<Material> MaterialPalette::operator()(const std::string& name, Color color) {
    auto& found = materials_[name];
    if (!found) {
        found = std::make_shared<Material>(name);
        found->SetColor(color);
    }
    return found;
}

} // namespace engine::visual
