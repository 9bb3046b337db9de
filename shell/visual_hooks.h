#pragma once
// What the shell does to 3D and particle visuals: dress the player, fire an emitter. Each
// does nothing for a reference that is not set.
#include <memory>

#include "engine/core/object.h"

namespace engine::visual {
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
} // namespace engine::visual

namespace tenfold {

void ApplySkinMaterial(const engine::Weak<engine::visual::SkinnedMeshRenderer>& body,
                       const std::shared_ptr<engine::visual::Material>& material);
void PlayEmitter(const engine::Weak<engine::visual::ParticleSystem>& emitter);
void StopEmitter(const engine::Weak<engine::visual::ParticleSystem>& emitter);

} // namespace tenfold
