#pragma once
// Steps the world's particle systems in the systems' update.
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/world.h"

namespace engine::visual {

class ParticleSystem;

class ParticleSimulation final : public WorldSystem {
public:
    explicit ParticleSimulation(World& world) : world_(world) {}
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Update() override;

private:
    World& world_;
    std::vector<Weak<ParticleSystem>> systems_;
};

} // namespace engine::visual
