#pragma once
// The world's navigation: one mesh per level, built on demand from the scene's surfaces and
// obstacles, and the crowd that moves every enabled agent on it.
//   auto& nav = world.System<engine::nav::NavigationSystem>();
//   nav.Build();                        // once the level's geometry exists
//   if (auto hit = nav.SamplePosition(p, 5.0f)) ...
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_cache.h"
#include "engine/scene/world.h"

namespace engine::nav {

class Crowd;

class NavigationSystem final : public WorldSystem {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    // Agent size and voxel settings for Build().
    NavMeshBuildSettings settings;
    // Meshes built before, by their input: a level opened again skips the build.
    NavMeshCache cache;

    // Builds from every enabled NavMeshSurface and carving NavMeshObstacle on the active
    // objects of the open scenes, replacing the previous mesh; every enabled agent is placed
    // on the new one, keeping its destination. On failure (a warning says why) there is no
    // mesh and agents are inert until the next Build.
    bool Build();
    bool Build(const NavMeshBuildInput& input);
    NavMeshBuildInput CollectInput() const;
    // Drops the mesh; agents turn inert until the next Build.
    void Clear();
    const NavMesh* mesh() const { return mesh_ ? &*mesh_ : nullptr; }

    // The queries of NavMesh; with no mesh they find nothing. Random draws use world.random.
    std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance) const;
    NavMeshPath CalculatePath(Vector3 from, Vector3 to) const;
    std::optional<Vector3> FindRandomPoint();
    std::optional<Vector3> FindRandomPointInCircle(Vector3 center, float radius);

    int agentCount() const { return static_cast<int>(agents_.size()); }

    // Moves the agents by the scaled frame time; a time scale of 0 freezes them.
    void Update() override;

private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vector3 point);
    // Places an agent near `point`, growing the crowd when it is full.
    bool Place(NavMeshAgent& agent, Vector3 point, bool warnIfFar);
    void RecreateCrowd(int capacity);

    World& world_;
    std::optional<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    std::vector<Weak<NavMeshAgent>> agents_; // enabled agents, in the order they were enabled
};

} // namespace engine::nav
