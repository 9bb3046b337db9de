#pragma once
// Bullet's dispatcher with one change: the step pairs a trigger with a box, sphere or capsule
// through an exact overlap test instead of the full contact generation, which is most of
// what a field of trigger volumes costs. Queries keep Bullet's own algorithms.
#include <btBulletCollisionCommon.h>

namespace engine::physics::detail {

class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override;
};

} // namespace engine::physics::detail
