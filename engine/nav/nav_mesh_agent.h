#pragma once
// Walks its object over the navigation mesh, driving the transform. The navigation system
// moves agents once a frame, after the sequences and delayed calls, by the scaled frame time.
//
// - Enabling places the agent on the mesh within NEAR_MESH_DISTANCE of its transform (less
//   baseOffset); with no mesh point that near it stays inert with a warning, until Warp, a
//   re-enable or the next Build. Agents enabled before the first Build wait for it.
// - Commands (SetDestination, SetStopped, ResetPath, Warp) to a disabled or inert agent do
//   nothing but log one warning. Reads on such an agent give zeros and false.
// - velocity is exactly zero while stopped, once arrived, and with no path.
// - Moving the transform of an enabled agent (with updatePosition) re-places it there.
#include <string_view>

#include "engine/core/math.h"
#include "engine/nav/crowd_agent_settings.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/obstacle_avoidance.h"
#include "engine/scene/component.h"

namespace engine::nav {

class Crowd;
class NavigationSystem;

class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;            // metres per second at most
    float angularSpeed = 120.0f;   // degrees per second the object turns towards its heading
    float acceleration = 8.0f;     // metres per second squared, for speeding up and braking
    float stoppingDistance = 0.0f; // metres short of the destination where it counts as arrived
    float radius = 0.5f;           // metres, for keeping clear of other agents
    float height = 2.0f;           // metres
    float baseOffset = 0.0f;       // metres from the mesh surface up to the object's position
    // 0 (most important) to 99. Detour's crowd treats every agent alike, so this is kept for
    // scene data only.
    int avoidancePriority = 50;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQuality;
    bool updatePosition = true; // write the walked position into the transform
    bool updateRotation = true; // turn the object towards where it walks

    // Heads for the mesh point nearest `point` (within NEAR_MESH_DISTANCE); false, keeping the
    // current path, when there is none. A stopped agent plans the path but waits for resume.
    bool SetDestination(Vector3 point);
    // The mesh point it heads for; its own position when it has no destination.
    Vector3 destination() const;

    bool isStopped() const { return stopped_; }
    // Stopping holds the agent where it is with its path kept; resuming walks on.
    void SetStopped(bool stopped);
    void ResetPath();
    // Moves the agent to the mesh point nearest `point` at once, dropping its path.
    bool Warp(Vector3 point);

    bool pathPending() const { return onMesh() && pathPending_; }
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Along the current path, partial or not, to its end; the straight line to the destination
    // while the path is pending; 0 with no path.
    float remainingDistance() const;
    Vector3 velocity() const;
    // The next corner of the path, stopped or not; its own position with no path.
    Vector3 steeringTarget() const;
    // The simulated position on the mesh, whether or not it is written to the transform.
    Vector3 nextPosition() const;
    bool isOnNavMesh() const { return onMesh(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    bool onMesh() const { return crowd_ != nullptr && slot_ >= 0; }
    bool Commandable(std::string_view command) const;
    bool moving() const { return hasDestination_ && !stopped_ && !arrived_; }
    // Called by the navigation system.
    enum class Placement { Placed, OffMesh, Full };
    Placement Place(Crowd& crowd, Vector3 point, bool warnIfFar);
    void Unplace();
    void DropPath();
    // Where this agent stands, for placing it again: its transform, less the offset.
    Vector3 StandingPoint() const;
    void BeforeStep();
    void AfterStep(float seconds);
    void PushSettings();
    void WriteTransform();
    void TurnTowardsHeading(float seconds);

    Crowd* crowd_ = nullptr; // the system's crowd, set while placed; the system outlives agents
    int slot_ = -1;
    bool registered_ = false;
    bool hasDestination_ = false;
    Vector3 destination_;
    bool stopped_ = false;
    bool arrived_ = false;
    bool pathPending_ = false;
    CrowdAgentSettings pushed_;
    Vector3 written_;      // where this agent last put its transform
    Vector2 facing_{0, 1}; // the ground direction (x, z) it last turned the object to
    Quaternion turned_;    // the rotation it last wrote
    // Radians it may turn in a frame, with their cosine and sine: the frame time rarely changes.
    float turnStep_ = -1.0f, cosTurnStep_ = 1.0f, sinTurnStep_ = 0.0f;
};

} // namespace engine::nav
