/*
 * Thin wrappers over the engine's primitive and burst calls: Shape packs position, size and angles
 * into one placement, and Burst passes its arguments straight on.
 */
#include "minigames/glass_bridge/glass_looks.h"

#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold::glass {

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material, engine::Vector3 angles) {
    // The braces fill the placement by order alone, so swapping two of these vectors would still
    // compile.
    return engine::visual::PlacePrimitive(parent, name, type, {at, size, angles}, material);
}

engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                      engine::Color color, int count, float speed, float size, float life) {
    return engine::visual::CreateBurst(parent, name, local, color, count, speed, size, life);
}

} // namespace tenfold::glass
