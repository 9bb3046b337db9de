/*
 * Lays the holes out on a grid three columns wide and passes the building of shapes and bursts on
 * to the engine's visual helpers.
 */
#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"
#include "minigames/marbles/marble_build.h"

namespace tenfold::marbles {

using engine::Vector3;

// The index must not be negative, or the column lookup would read outside its table. Index 4 gives
// row 1 and column 1, so the hole lies at x = -HOLE_SPACING and z = HOLE_ROW_Z + HOLE_SPACING.
Vector3 HoleCentre(int index) {
    const int row = index / 3, column = index % 3;
    // The middle row first in list order, so the levels with fewer holes keep the easy ones.
    static constexpr int COLUMN_ORDER[3] = {0, -1, 1};
    return {COLUMN_ORDER[column] * HOLE_SPACING, 0, HOLE_ROW_Z + static_cast<float>(row) * HOLE_SPACING};
}

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          Vector3 at, Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material) {
    return engine::visual::PlacePrimitive(parent, name, type, {at, size}, material);
}

engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, Vector3 local,
                                      engine::Color color, int count, float speed, float size, float life) {
    return engine::visual::CreateBurst(parent, name, local, color, count, speed, size, life);
}

} // namespace tenfold::marbles
