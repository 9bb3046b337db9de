#pragma once
// How hard an agent looks for a velocity that keeps clear of the others: the cost of an
// agent's frame grows with it.
namespace engine::nav {

enum class ObstacleAvoidanceType {
    None,
    LowQuality,
    MedQuality,
    GoodQuality,
    HighQuality,
};

} // namespace engine::nav
