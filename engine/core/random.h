#pragma once
// The one seedable generator of a run. Integer draws exclude the upper bound and
// Range(a, a) gives a; float draws include both bounds.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed), seed_(seed) {}
    void Seed(std::uint64_t seed) {
        engine_.seed(seed);
        seed_ = seed;
    }
    std::uint64_t seed() const { return seed_; }

    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    float value();
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    // Raw 32 bits, for libraries that bring their own draws.
    std::uint32_t Next32() { return static_cast<std::uint32_t>(engine_() >> 32); }

private:
    std::mt19937_64 engine_;
    std::uint64_t seed_;
};

} // namespace engine
