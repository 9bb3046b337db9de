#pragma once
// The per-step walks visit a few hundred objects scattered over the heap, one pointer leading
// to the next; asking for an item's cache lines a few items ahead lets their misses overlap
// instead of queueing up one after another.
#include <btBulletDynamicsCommon.h>

#include <cstddef>

namespace engine::physics::detail {

// How far ahead the walks ask: the pointers first, then what those pointers lead to.
inline constexpr std::size_t PREFETCH_FAR = 8, PREFETCH_NEAR = 4, PREFETCH_NEXT = 2;

inline void Prefetch(const void* address, int lines = 1) {
    for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(address) + 64 * i);
}

// Fields of Bullet's objects that have no reference accessor.
struct BulletSlots : btCollisionObject {
    static const void* UserPointer(const btCollisionObject* o) {
        return &(o->*(&BulletSlots::m_userObjectPointer));
    }
    static const void* ActivationState(const btCollisionObject* o) {
        return &(o->*(&BulletSlots::m_activationState1));
    }
};

} // namespace engine::physics::detail
