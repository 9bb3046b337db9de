/*
 * Forwards skin and particle requests to the engine object behind a weak reference, looked up anew
 * on each call.
 */
#include "shell/visual_hooks.h"

#include "engine/visual/particle_system.h"
#include "engine/visual/renderer.h"

namespace tenfold {

void ApplySkinMaterial(const engine::Weak<engine::visual::SkinnedMeshRenderer>& body,
                       const std::shared_ptr<engine::visual::Material>& material) {
    // A null material is skipped too, so the body keeps the one it already wears.
    if (auto* renderer = body.Get(); renderer && material) renderer->SetSharedMaterial(material);
}

void PlayEmitter(const engine::Weak<engine::visual::ParticleSystem>& emitter) {
    if (auto* particles = emitter.Get()) particles->Play();
}

void StopEmitter(const engine::Weak<engine::visual::ParticleSystem>& emitter) {
    if (auto* particles = emitter.Get()) particles->Stop();
}

} // namespace tenfold
