#pragma once
// Private to engine/nav: Detour's crowd behind engine types. Ids are crowd slots.
#include <DetourCrowd.h>

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/nav/crowd_agent_settings.h"
#include "engine/nav/nav_mesh.h"

namespace engine::nav {

// Detour's crowd keeps these in its slots 0..3; every slot starts with the same costly
// defaults, so they are always set explicitly.
dtObstacleAvoidanceParams AvoidanceParams(ObstacleAvoidanceType quality);
void ConfigureAvoidance(dtCrowd& crowd);
// Steering every moving agent uses, avoidance aside: turns anticipated, corridors shortened
// as the agent sees further.
inline constexpr unsigned char MOVING_FLAGS =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// An agent looks for neighbours and walls within this many of its radii.
inline constexpr float NEIGHBOUR_RANGE_RADII = 6.0f;
dtCrowdAgentParams MakeAgentParams(const CrowdAgentSettings& settings);
// What the crowd tells Detour's init as its largest agent radius: it sizes the neighbour grid.
float GridAgentRadius(const NavMesh& mesh);

enum class CrowdTarget { None, Pending, Valid, Failed };

class Crowd {
public:
    Crowd(const NavMesh& mesh, int capacity);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    bool valid() const { return crowd_ != nullptr; }
    int capacity() const { return capacity_; }
    const NavMesh& mesh() const { return mesh_; }

    // The mesh point within NEAR_MESH_DISTANCE of `point`, if any.
    std::optional<Vector3> Snap(Vector3 point) const;
    // `position` must already be on the mesh. -1 when every slot is taken.
    int Add(Vector3 position, const CrowdAgentSettings& settings);
    void Remove(int id);
    void Configure(int id, const CrowdAgentSettings& settings);
    // Zeroes every velocity Detour keeps, so a parked agent does not drift on a stale one.
    void Halt(int id);
    bool RequestMove(int id, Vector3 target);
    void ResetMove(int id);
    void Update(float seconds);

    Vector3 Position(int id) const;
    Vector3 Velocity(int id) const;
    CrowdTarget Target(int id) const;
    // Where the current corridor ends: the destination, or the closest reachable point to it.
    Vector3 CorridorEnd(int id) const;
    bool IsPartial(int id) const;
    Vector3 SteeringTarget(int id) const;
    // Along the corridor from the agent to its end, turn by turn.
    float PathLength(int id) const;

private:
    const NavMesh& mesh_;
    int capacity_;
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
};

} // namespace engine::nav
