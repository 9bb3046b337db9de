#pragma once
// Small enumerations and constants shared by the physics components and queries.
#include <cstdint>
#include <limits>

namespace engine::physics {

enum class ForceMode {
    Force,          // newtons, over the coming step
    Acceleration,   // metres per second squared, over the coming step, whatever the mass
    Impulse,        // newton seconds, at once
    VelocityChange, // metres per second, at once, whatever the mass
};

// The bit values are part of the game's data: scenes write them as plain numbers (90, 32).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
    return (static_cast<int>(set) & static_cast<int>(bits)) != 0;
}

enum class CollisionDetectionMode {
    Discrete,   // one overlap test a step: thin walls can be tunnelled at speed
    Continuous, // swept between steps, for fast small bodies
};

// Whether a query reports trigger colliders. UseGlobal follows PhysicsWorld::queriesHitTriggers,
// which is on by default, as in the common engines.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// What a character move touched, as bits.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
constexpr bool HasAny(CollisionFlags set, CollisionFlags bits) {
    return (static_cast<int>(set) & static_cast<int>(bits)) != 0;
}

inline constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast" (layer 2): the default mask of ray casts.
inline constexpr std::uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << 2);
inline constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

} // namespace engine::physics
