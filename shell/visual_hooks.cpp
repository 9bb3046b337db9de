#include "shell/visual_hooks.h"

namespace tenfold {

void ApplySkinMaterial(const engine::Weak<engine::visual::SkinnedMeshRenderer>&, const std::string&) {}
void PlayEmitter(const engine::Weak<engine::visual::ParticleSystem>&) {}
void StopEmitter(const engine::Weak<engine::visual::ParticleSystem>&) {}

} // namespace tenfold
