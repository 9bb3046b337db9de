/*
 * Keeps one navigation mesh for a world and the crowd of agents that walks on it. Build gathers
 * the enabled surfaces and carving obstacles, gets the mesh through the cache, makes a crowd over
 * it and puts the known agents back. The crowd is made from the mesh and agents are placed in the
 * crowd, so teardown runs the other way: agents, crowd, mesh. agents_ holds weak references, which
 * is why each loop checks Get. Update then steps the crowd once a frame.
 */
#include "engine/nav/navigation_system.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"

#include "engine/nav/internal/crowd.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine::nav {

namespace {

// A starting size; Place doubles it when the crowd is full.
constexpr int INITIAL_CROWD_CAPACITY = 64;

} // namespace

NavigationSystem::NavigationSystem(World& world) : world_(world) {}

NavigationSystem::~NavigationSystem() {
    // Agents normally leave before the world drops its systems; any left must not keep a crowd.
    for (auto& w : agents_)
        if (auto* agent = w.Get()) agent->Unplace();
}

// Surfaces and obstacles enter in the order the world finds them, and the cache key depends on
// that order.
NavMeshBuildInput NavigationSystem::CollectInput() const {
    NavMeshBuildInput input;
    input.settings = settings;
    for (auto* surface : world_.FindObjectsOfType<NavMeshSurface>())
        if (surface->enabled()) surface->CollectInto(input);
    for (auto* obstacle : world_.FindObjectsOfType<NavMeshObstacle>())
        if (obstacle->enabled() && obstacle->carve) input.AddObstacle(obstacle->WorldBox());
    return input;
}

bool NavigationSystem::Build() {
    return Build(CollectInput());
}

bool NavigationSystem::Build(const NavMeshBuildInput& input) {
    // Where each agent stands now, before the old crowd goes.
    std::vector<std::pair<Weak<NavMeshAgent>, Vector3>> standing;
    for (auto& w : agents_)
        if (auto* agent = w.Get())
            standing.emplace_back(w, agent->updatePosition ? agent->StandingPoint() : agent->nextPosition());
    // The old mesh goes before the new one is known, so after a failed build there is none. The
    // agents stay listed and the next successful Build places them.
    Clear();
    mesh_ = cache.Get(input);
    if (!mesh_) return false;
    // 100 agents get a crowd of 100 at once instead of growing from 64.
    RecreateCrowd(std::max(INITIAL_CROWD_CAPACITY, static_cast<int>(standing.size())));
    for (auto& [w, point] : standing)
        if (auto* agent = w.Get()) Place(*agent, point, true);
    // True means that there is a mesh. Without a crowd, path and position queries still work.
    return true;
}

void NavigationSystem::Clear() {
    for (auto& w : agents_)
        if (auto* agent = w.Get()) agent->Unplace();
    crowd_.reset();
    mesh_.reset();
}

// Needs mesh_ to be set and the agents already unplaced, since the assignment destroys the old
// crowd. Leaves crowd_ null when memory runs out.
void NavigationSystem::RecreateCrowd(int capacity) {
    crowd_ = std::make_unique<Crowd>(*mesh_, capacity);
    if (!crowd_->valid()) {
        Log::Warning("navigation: out of memory for a crowd of " + std::to_string(capacity) + " agents");
        crowd_.reset();
    }
}

// Puts an agent into the crowd, enlarging it when full, and tells whether the agent ended up
// placed.
bool NavigationSystem::Place(NavMeshAgent& agent, Vector3 point, bool warnIfFar) {
    if (!crowd_) return false;
    auto placed = agent.Place(*crowd_, point, warnIfFar);
    if (placed == NavMeshAgent::Placement::Full) {
        // Growing moves everyone to a larger crowd; their paths are planned again there.
        std::vector<std::pair<NavMeshAgent*, Vector3>> moved;
        for (auto& w : agents_)
            if (auto* other = w.Get(); other && other->onMesh())
                moved.emplace_back(other, other->nextPosition());
        // Everyone leaves the old crowd before it is replaced. A 65th agent on a crowd of 64 leads
        // to one of 128, with room for the 64 moved and the newcomer.
        for (auto& [other, _] : moved) other->Unplace();
        RecreateCrowd(crowd_->capacity() * 2);
        if (!crowd_) return false;
        for (auto& [other, at] : moved) other->Place(*crowd_, at, false);
        placed = agent.Place(*crowd_, point, warnIfFar);
    }
    return placed == NavMeshAgent::Placement::Placed;
}

// Registering twice adds no second entry. Before the first Build there is no crowd, so Place does
// nothing and the agent waits in the list.
void NavigationSystem::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), Weak<NavMeshAgent>(&agent)) == agents_.end())
        agents_.emplace_back(&agent);
    Place(agent, agent.StandingPoint(), true);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    // Also sweeps out entries whose agent is gone. It does not take the agent out of the crowd.
    std::erase_if(agents_, [&](const Weak<NavMeshAgent>& w) { return w == &agent || !w.IsAlive(); });
}

bool NavigationSystem::Warp(NavMeshAgent& agent, Vector3 point) {
    // Checked before anything is changed, so an ignored warp leaves the agent where it was with
    // its path.
    if (!crowd_ || !crowd_->Snap(point)) {
        Log::Warning("NavMeshAgent on \"" + agent.gameObject().name() +
                     "\": Warp ignored, no navigation mesh within " + text::Shortest(NEAR_MESH_DISTANCE) +
                     " m of the point");
        return false;
    }
    agent.Unplace();
    agent.DropPath();
    return Place(agent, point, true);
}

std::optional<NavMeshHit> NavigationSystem::SamplePosition(Vector3 point, float maxDistance) const {
    return mesh_ ? mesh_->SamplePosition(point, maxDistance) : std::nullopt;
}

NavMeshPath NavigationSystem::CalculatePath(Vector3 from, Vector3 to) const {
    return mesh_ ? mesh_->CalculatePath(from, to) : NavMeshPath{};
}

std::optional<Vector3> NavigationSystem::FindRandomPoint() {
    // Draws from the world's own random generator and so advances it, which is why this is not
    // const.
    return mesh_ ? mesh_->FindRandomPoint(world_.random) : std::nullopt;
}

std::optional<Vector3> NavigationSystem::FindRandomPointInCircle(Vector3 center, float radius) {
    return mesh_ ? mesh_->FindRandomPointInCircle(center, radius, world_.random) : std::nullopt;
}

void NavigationSystem::Update() {
    const float seconds = world_.clock.deltaTime();
    // A paused clock gives zero seconds, and the agents are then left untouched.
    if (!crowd_ || seconds <= 0.0f) return;
    // Three passes: all agents hand in their wishes, the crowd moves them together, then each
    // takes its result. Merging the loops would let some agents act on a half-finished step.
    for (auto& w : agents_)
        if (auto* agent = w.Get(); agent && agent->onMesh()) agent->BeforeStep();
    crowd_->Update(seconds);
    for (auto& w : agents_)
        if (auto* agent = w.Get(); agent && agent->onMesh()) agent->AfterStep(seconds);
}

} // namespace engine::nav
