#include "minigames/paper_flipping/paper_looks.h"

#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold::paper {

std::shared_ptr<engine::visual::Material> Paints::operator()(const std::string& name, engine::Color color) {
    auto& found = paints_[name];
    if (!found) {
        found = std::make_shared<engine::visual::Material>(name);
        found->SetColor(color);
    }
    return found;
}

engine::GameObject* Solid(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material, engine::Vector3 euler) {
    engine::GameObject* go = engine::visual::CreatePrimitive(parent->world(), type, name, parent);
    engine::Transform& t = go->transform();
    t.SetLocalPosition(at);
    t.SetLocalScale(size);
    t.SetLocalEulerAngles(euler);
    go->GetComponent<engine::visual::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

engine::visual::ParticleSystem* Sparks(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                       engine::Color color, int count, float speed, bool looping) {
    engine::GameObject* go = parent->world().CreateObject(name, parent);
    go->transform().SetLocalPosition(local);
    auto* particles = go->AddComponent<engine::visual::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = looping;
    particles->duration = looping ? 1.0f : 0.2f;
    particles->rateOverTime = looping ? static_cast<float>(count) : 0.0f;
    if (!looping) particles->bursts = {{0, count}};
    particles->startSpeed = speed;
    particles->startSize = 0.12f;
    particles->startLifetime = 0.9f;
    particles->startColor = color;
    particles->coneAngle = 40;
    particles->gravityModifier = looping ? -0.1f : 0.5f;
    particles->maxParticles = count * 2;
    particles->simulationSpace = engine::visual::SimulationSpace::World;
    return particles;
}

} // namespace tenfold::paper
