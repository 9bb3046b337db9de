/*
 * Wraps the engine's primitive and particle makers in the paper scene's defaults. Sparks starts
 * from a one-off burst and, for a looping effect, rewrites it into a continuous emitter.
 */
#include "minigames/paper_flipping/paper_looks.h"

#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold::paper {

engine::GameObject* Solid(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material, engine::Vector3 euler) {
    return engine::visual::PlacePrimitive(parent, name, type, {at, size, euler}, material);
}

engine::visual::ParticleSystem* Sparks(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                       engine::Color color, int count, float speed, bool looping) {
    auto* particles = engine::visual::CreateBurst(parent, name, local, color, count, speed, 0.12f, 0.9f);
    particles->coneAngle = 40;
    particles->gravityModifier = 0.5f;
    if (looping) {
        // A steady drift upwards instead of one burst.
        particles->looping = true;
        particles->duration = 1.0f;
        // Here count is a rate, not a burst size: 30 gives 30 particles a second.
        particles->rateOverTime = static_cast<float>(count);
        // A burst left in place would fire on top of the steady rate with each loop.
        particles->bursts.clear();
        particles->gravityModifier = -0.1f;
    }
    return particles;
}

} // namespace tenfold::paper
