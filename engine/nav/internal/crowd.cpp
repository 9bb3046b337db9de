/*
 * Runs Detour's crowd simulation for a set of agents, each addressed by the integer slot that Add
 * returns. Settings are turned into Detour parameters and positions into float triples on the way
 * in. RequestMove sets a goal, Update advances the agents, and the getters then read Detour's
 * agent records directly. When construction fails, valid() is false and there is no crowd to call,
 * so valid() has to be checked before any method that uses the simulation.
 */
#include "engine/nav/internal/crowd.h"

#include <DetourCommon.h>

#include <algorithm>

#include "engine/nav/internal/nav_mesh_impl.h"

namespace engine::nav {

namespace {

// Corners PathLength can hold on the stack: 256 points of three floats, 768 floats in all.
constexpr int MAX_STRAIGHT_POINTS = 256;

// The subtraction expects LowQuality to HighQuality to be numbered 1 to 4, which lands them in
// slots 0 to 3. None borrows slot 0; that has no effect because MakeAgentParams leaves its
// avoidance flag off.
int Slot(ObstacleAvoidanceType quality) {
    return quality == ObstacleAvoidanceType::None ? 0 : static_cast<int>(quality) - 1;
}

} // namespace

// Only the three adaptive values differ by quality. Samples per agent come to depth * (divs *
// rings + 1): 1 * 11 = 11 for low, 2 * 11 = 22 for medium, 3 * 15 = 45 for good and 5 * 15 = 75
// for high.
dtObstacleAvoidanceParams AvoidanceParams(ObstacleAvoidanceType quality) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    // Sampling rings around the desired velocity, refined `adaptiveDepth` times. High is
    // Detour's own default; each step down roughly halves the samples.
    switch (quality) {
    case ObstacleAvoidanceType::None:
    case ObstacleAvoidanceType::LowQuality:
        p.adaptiveDivs = 5, p.adaptiveRings = 2, p.adaptiveDepth = 1;
        break;
    case ObstacleAvoidanceType::MedQuality:
        p.adaptiveDivs = 5, p.adaptiveRings = 2, p.adaptiveDepth = 2;
        break;
    case ObstacleAvoidanceType::GoodQuality:
        p.adaptiveDivs = 7, p.adaptiveRings = 2, p.adaptiveDepth = 3;
        break;
    case ObstacleAvoidanceType::HighQuality:
        p.adaptiveDivs = 7, p.adaptiveRings = 2, p.adaptiveDepth = 5;
        break;
    }
    return p;
}

// Has to run after dtCrowd::init, which fills the slots with its own defaults and would overwrite
// these.
void ConfigureAvoidance(dtCrowd& crowd) {
    for (auto q : {ObstacleAvoidanceType::LowQuality, ObstacleAvoidanceType::MedQuality,
                   ObstacleAvoidanceType::GoodQuality, ObstacleAvoidanceType::HighQuality}) {
        const dtObstacleAvoidanceParams p = AvoidanceParams(q);
        crowd.setObstacleAvoidanceParams(Slot(q), &p);
    }
}

dtCrowdAgentParams MakeAgentParams(const CrowdAgentSettings& s) {
    dtCrowdAgentParams p{};
    p.radius = s.radius;
    p.height = s.height;
    p.maxAcceleration = s.acceleration;
    // A parked agent keeps its slot and stays an obstacle for others, but has no speed and no
    // steering flags.
    p.maxSpeed = s.parked ? 0.0f : s.speed;
    // Neighbours and walls are looked for this far out: nearly a second ahead at walking speed,
    // half the usual twelve radii. The crowd's cost grows with the neighbours found, and the
    // six nearest are all avoidance weighs anyway.
    p.collisionQueryRange = s.radius * NEIGHBOUR_RANGE_RADII;
    // Scales with the agent like the query range above: a radius of 0.5 gives 15 here and 3 there.
    p.pathOptimizationRange = s.radius * 30.0f;
    p.separationWeight = 0.0f;
    p.updateFlags = s.parked ? 0 : MOVING_FLAGS;
    if (!s.parked && s.avoidance != ObstacleAvoidanceType::None) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(Slot(s.avoidance));
    // Filter 0 is the one the Crowd constructor restricts to walkable polygons.
    p.queryFilterType = 0;
    return p;
}

// With an agent radius of 0.5 this returns 0.5 * 6 / 3 = 1, so cells are 3 wide, the same as that
// agent's neighbour range. A radius of 0 is raised to 0.1 and returns 0.2.
float GridAgentRadius(const NavMesh& mesh) {
    // Detour's grid cells are three of these radii wide: a cell as wide as the neighbour range
    // of a mesh-sized agent, so a neighbour query visits four to nine cells. Zero would break
    // the grid.
    return std::max(mesh.settings().agentRadius, 0.1f) * NEIGHBOUR_RANGE_RADII / 3.0f;
}

// Both mesh_ and Detour's crowd only point at the mesh, so `mesh` must be neither destroyed nor
// moved from while this crowd lives.
Crowd::Crowd(const NavMesh& mesh, int capacity) : mesh_(mesh), capacity_(capacity), crowd_(dtAllocCrowd()) {
    if (!crowd_ || !crowd_->init(capacity, GridAgentRadius(mesh), mesh.impl().mesh.get())) {
        crowd_.reset();
        return;
    }
    crowd_->getEditableFilter(0)->setIncludeFlags(POLY_FLAG_WALK);
    ConfigureAvoidance(*crowd_);
}

Crowd::~Crowd() = default;

std::optional<Vector3> Crowd::Snap(Vector3 point) const {
    const auto found = mesh_.impl().Nearest(point);
    if (!found) return std::nullopt;
    return found->position;
}

int Crowd::Add(Vector3 position, const CrowdAgentSettings& settings) {
    float pos[3];
    ToDetour(position, pos);
    const dtCrowdAgentParams params = MakeAgentParams(settings);
    return crowd_->addAgent(pos, &params);
}

void Crowd::Remove(int id) {
    crowd_->removeAgent(id);
}

void Crowd::Configure(int id, const CrowdAgentSettings& settings) {
    const dtCrowdAgentParams params = MakeAgentParams(settings);
    crowd_->updateAgentParameters(id, &params);
}

// Leaves the target and corridor alone, so an agent that is stopped can walk on along the same
// path later.
void Crowd::Halt(int id) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(id);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    ag->desiredSpeed = 0;
}

// Looks the point up again because Detour needs the polygon reference, which Snap drops. True
// means only that the request was accepted: the path is found during later Update calls, and
// Target tells how that ended.
bool Crowd::RequestMove(int id, Vector3 target) {
    const auto point = mesh_.impl().Nearest(target);
    if (!point) return false;
    float pos[3];
    ToDetour(point->position, pos);
    return crowd_->requestMoveTarget(id, point->ref, pos);
}

void Crowd::ResetMove(int id) {
    crowd_->resetMoveTarget(id);
}

void Crowd::Update(float seconds) {
    crowd_->update(seconds, nullptr);
}

Vector3 Crowd::Position(int id) const {
    return FromDetour(crowd_->getAgent(id)->npos);
}
Vector3 Crowd::Velocity(int id) const {
    return FromDetour(crowd_->getAgent(id)->vel);
}

CrowdTarget Crowd::Target(int id) const {
    switch (crowd_->getAgent(id)->targetState) {
    case DT_CROWDAGENT_TARGET_VALID:
        return CrowdTarget::Valid;
    case DT_CROWDAGENT_TARGET_FAILED:
        return CrowdTarget::Failed;
    // Detour's stages of an unfinished search all count as Pending.
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
        return CrowdTarget::Pending;
    default:
        return CrowdTarget::None;
    }
}

Vector3 Crowd::CorridorEnd(int id) const {
    return FromDetour(crowd_->getAgent(id)->corridor.getTarget());
}

// An unreachable goal leaves the corridor ending on a different polygon from the one requested.
// The state is tested first because a corridor still being planned may end early too.
bool Crowd::IsPartial(int id) const {
    const dtCrowdAgent* ag = crowd_->getAgent(id);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getLastPoly() != ag->targetRef;
}

// The first three floats of cornerVerts are the next corner. With no corners the agent's own
// position is returned.
Vector3 Crowd::SteeringTarget(int id) const {
    const dtCrowdAgent* ag = crowd_->getAgent(id);
    return ag->ncorners > 0 ? FromDetour(ag->cornerVerts) : FromDetour(ag->npos);
}

float Crowd::PathLength(int id) const {
    const dtCrowdAgent* ag = crowd_->getAgent(id);
    const dtPathCorridor& corridor = ag->corridor;
    float points[MAX_STRAIGHT_POINTS * 3];
    int count = 0;
    // Pulls the polygon corridor into a line of corners. Filling the buffer still counts as
    // success in Detour, so a long path passes the failure test below.
    const dtStatus status = crowd_->getNavMeshQuery()->findStraightPath(
        corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), points, nullptr,
        nullptr, &count, MAX_STRAIGHT_POINTS);
    if (dtStatusFailed(status) || count == 0) return dtVdist(ag->npos, corridor.getTarget());
    // Starts with the gap from the agent to the first corner, then adds each leg: corners 3 and
    // then 4 apart, with the agent on the first, give 7.
    float length = dtVdist(ag->npos, points);
    for (int i = 1; i < count; ++i) length += dtVdist(&points[(i - 1) * 3], &points[i * 3]);
    // A path longer than the buffer still counts its straight remainder.
    if (count == MAX_STRAIGHT_POINTS) length += dtVdist(&points[(count - 1) * 3], corridor.getTarget());
    return length;
}

} // namespace engine::nav
