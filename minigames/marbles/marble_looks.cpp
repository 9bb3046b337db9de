#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"
#include "minigames/marbles/marble_build.h"

namespace tenfold::marbles {

using engine::Vector3;

Vector3 HoleCentre(int index) {
    const int row = index / 3, column = index % 3;
    // The middle row first in list order, so the levels with fewer holes keep the easy ones.
    static constexpr int COLUMN_ORDER[3] = {0, -1, 1};
    return {COLUMN_ORDER[column] * HOLE_SPACING, 0, HOLE_ROW_Z + static_cast<float>(row) * HOLE_SPACING};
}

std::shared_ptr<engine::visual::Material> Palette::operator()(const std::string& name, engine::Color color) {
    auto& found = paints_[name];
    if (!found) {
        found = std::make_shared<engine::visual::Material>(name);
        found->SetColor(color);
    }
    return found;
}

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          Vector3 at, Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material) {
    engine::GameObject* go = engine::visual::CreatePrimitive(parent->world(), type, name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    go->GetComponent<engine::visual::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, Vector3 local,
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

} // namespace tenfold::marbles
