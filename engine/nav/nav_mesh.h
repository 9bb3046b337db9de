#pragma once
// A navigation mesh built once from a level's walkable geometry, and the queries on it.
// Queries are read-only for callers but share one search buffer: main thread only.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh_build_input.h"

namespace engine::nav {

// How far off the mesh, horizontally, a point may lie and still be taken onto it: agents
// being placed or warped, destinations and path ends. Vertically the agent height counts.
inline constexpr float NEAR_MESH_DISTANCE = 1.0f;

struct NavMeshHit {
    Vector3 position; // on the mesh surface
    float distance = 0.0f;
};

enum class NavMeshPathStatus {
    Complete, // reaches the requested end
    Partial,  // ends at the reachable point closest to it
    Invalid,  // no path: an end is off the mesh, or there is no mesh
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners; // start, each turn, end
    float Length() const;
};

class NavMesh {
public:
    // Nothing on failure (no walkable ground, a level too large for the cell size), with a
    // warning saying why.
    // `data`, when given, receives the built mesh in the form Load takes.
    static std::optional<NavMesh> Build(const NavMeshBuildInput& input,
                                        std::vector<unsigned char>* data = nullptr);
    // A mesh from the data a Build gave, for the settings it was built with; nothing, with a
    // warning, when Detour refuses the data.
    static std::optional<NavMesh> Load(std::span<const unsigned char> data,
                                       const NavMeshBuildSettings& settings);

    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    const NavMeshBuildSettings& settings() const;
    int polygonCount() const;

    // The nearest mesh point within `maxDistance` metres of `point`, or nothing.
    std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance) const;
    // Both ends are taken onto the mesh within NEAR_MESH_DISTANCE; an end that cannot be
    // reached gives a Partial path to the closest reachable point.
    NavMeshPath CalculatePath(Vector3 from, Vector3 to) const;
    // A point drawn uniformly by area over the whole mesh.
    std::optional<Vector3> FindRandomPoint(Random& random) const;
    // A walkable point drawn uniformly by area inside the horizontal circle; nothing when
    // a few dozen draws all miss the mesh.
    std::optional<Vector3> FindRandomPointInCircle(Vector3 center, float radius, Random& random) const;

    // Detour's side of the mesh, for the rest of this library (see nav_mesh_impl.h).
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::nav
