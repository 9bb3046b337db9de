#pragma once
// Which collision objects may pair: layers and the collision matrix, and the rules of the
// world (nothing between two static colliders, nothing inside one body).
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>

#include "engine/physics/internal/state.h"
#include "engine/physics/physics_types.h"

namespace engine::physics::detail {

class PairFilter final : public btOverlapFilterCallback {
public:
    PairFilter() { collides_.fill(ALL_LAYERS); }
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    bool Allowed(const Proxy& a, const Proxy& b) const;
    bool LayersCollide(int a, int b) const { return (collides_[Clamp(a)] >> Clamp(b)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

private:
    void WarnIfUnreported(const Proxy& a, const Proxy& b) const;
    static std::size_t Clamp(int layer) { return static_cast<std::size_t>(layer & 31); }
    std::array<std::uint32_t, 32> collides_;
};

} // namespace engine::physics::detail
