#include "minigames/glass_bridge/glass_looks.h"

#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold::glass {

std::shared_ptr<engine::visual::Material> Palette::operator()(const std::string& name, engine::Color color) {
    auto& found = paints_[name];
    if (!found) {
        found = std::make_shared<engine::visual::Material>(name);
        found->SetColor(color);
    }
    return found;
}

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material, engine::Vector3 angles) {
    engine::GameObject* go = engine::visual::CreatePrimitive(parent->world(), type, name, parent);
    engine::Transform& t = go->transform();
    t.SetLocalPosition(at);
    t.SetLocalScale(size);
    t.SetLocalEulerAngles(angles);
    go->GetComponent<engine::visual::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                      engine::Color color, int count, float speed, float size, float life) {
    engine::GameObject* go = parent->world().CreateObject(name, parent);
    go->transform().SetLocalPosition(local);
    auto* particles = go->AddComponent<engine::visual::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.2f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, count}};
    particles->startSpeed = speed;
    particles->startSize = size;
    particles->startLifetime = life;
    particles->startColor = color;
    particles->coneAngle = 35;
    particles->gravityModifier = 0.6f;
    particles->maxParticles = count * 2;
    particles->simulationSpace = engine::visual::SimulationSpace::World;
    return particles;
}

} // namespace tenfold::glass
