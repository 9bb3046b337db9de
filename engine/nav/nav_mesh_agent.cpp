#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/nav/internal/crowd.h"
#include "engine/nav/navigation_system.h"
#include "engine/scene/game_object.h"

namespace engine::nav {

namespace {

// Detour's crowd brakes over the last two radii and only creeps the final centimetres.
constexpr float ARRIVAL_TOLERANCE = 0.05f;
// A destination this close to the current one keeps the current path.
constexpr float SAME_DESTINATION = 0.001f;
// Someone else moved the transform when it is this far from where the agent put it.
constexpr float MOVED_ELSEWHERE_SQR = 1e-8f;
// Headings within a tenth of a degree of where the object faces leave it as it is.
constexpr float FACING_SAME = 1.0f - 1.5e-6f;

std::string Describe(Vector3 p) {
    // Appended piece by piece: GCC 12 misreads "(" + std::string at -O3 as an overlapping copy.
    std::string out = "(";
    out.append(text::Shortest(p.x)).append(", ").append(text::Shortest(p.y)).append(", ");
    out.append(text::Shortest(p.z)).append(")");
    return out;
}

} // namespace

void NavMeshAgent::OnEnable() {
    registered_ = true;
    world().System<NavigationSystem>().Register(*this);
}

void NavMeshAgent::OnDisable() {
    registered_ = false;
    if (auto* system = world().FindSystem<NavigationSystem>()) system->Unregister(*this);
    Unplace();
    DropPath();
}

bool NavMeshAgent::Commandable(std::string_view command) const {
    std::string why;
    if (!registered_ || !isActiveAndEnabled())
        why = "the agent is disabled";
    else if (!onMesh())
        why = "the agent is not on a navigation mesh";
    else
        return true;
    Log::Warning("NavMeshAgent on \"" + gameObject().name() + "\": " + std::string(command) + " ignored, " +
                 why);
    return false;
}

bool NavMeshAgent::SetDestination(Vector3 point) {
    if (!Commandable("SetDestination")) return false;
    const auto target = crowd_->Snap(point);
    if (!target) return false;
    if (hasDestination_ && Vector3::Distance(*target, destination_) < SAME_DESTINATION &&
        crowd_->Target(slot_) != CrowdTarget::Failed)
        return true;
    if (!crowd_->RequestMove(slot_, *target)) return false;
    destination_ = *target;
    hasDestination_ = true;
    arrived_ = false;
    pathPending_ = true;
    PushSettings();
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return onMesh() && hasDestination_ ? destination_ : nextPosition();
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (!Commandable(stopped ? "SetStopped(true)" : "SetStopped(false)")) return;
    stopped_ = stopped;
    PushSettings();
}

void NavMeshAgent::ResetPath() {
    if (!Commandable("ResetPath")) return;
    crowd_->ResetMove(slot_);
    DropPath();
    PushSettings();
}

bool NavMeshAgent::Warp(Vector3 point) {
    if (!registered_ || !isActiveAndEnabled()) {
        Log::Warning("NavMeshAgent on \"" + gameObject().name() + "\": Warp ignored, the agent is disabled");
        return false;
    }
    return world().System<NavigationSystem>().Warp(*this, point);
}

bool NavMeshAgent::hasPath() const {
    return onMesh() && hasDestination_ && !pathPending_;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (!hasPath()) return NavMeshPathStatus::Invalid;
    return crowd_->IsPartial(slot_) ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

float NavMeshAgent::remainingDistance() const {
    if (!onMesh() || !hasDestination_) return 0.0f;
    if (pathPending_) return Vector3::Distance(nextPosition(), destination_);
    const float along = crowd_->PathLength(slot_);
    // Arrival is decided within a tolerance; from then on the agent is within its stopping
    // distance by definition, so the usual arrival test holds even with a stopping distance of 0.
    return arrived_ ? std::min(along, stoppingDistance) : along;
}

Vector3 NavMeshAgent::velocity() const {
    return onMesh() && moving() ? crowd_->Velocity(slot_) : Vector3::Zero();
}

Vector3 NavMeshAgent::steeringTarget() const {
    return hasPath() ? crowd_->SteeringTarget(slot_) : nextPosition();
}

Vector3 NavMeshAgent::nextPosition() const {
    return onMesh() ? crowd_->Position(slot_) : StandingPoint();
}

Vector3 NavMeshAgent::StandingPoint() const {
    return transform().position() - Vector3::Up() * baseOffset;
}

NavMeshAgent::Placement NavMeshAgent::Place(Crowd& crowd, Vector3 point, bool warnIfFar) {
    const auto onMeshPoint = crowd.Snap(point);
    if (!onMeshPoint) {
        if (warnIfFar)
            Log::Warning("NavMeshAgent on \"" + gameObject().name() + "\": no navigation mesh within " +
                         text::Shortest(NEAR_MESH_DISTANCE) + " m of " + Describe(point) +
                         "; the agent stays inert");
        return Placement::OffMesh;
    }
    CrowdAgentSettings wanted{radius, height, speed, acceleration, obstacleAvoidanceType, true};
    const int slot = crowd.Add(*onMeshPoint, wanted);
    if (slot < 0) return Placement::Full;
    crowd_ = &crowd;
    slot_ = slot;
    pushed_ = wanted;
    arrived_ = false;
    if (hasDestination_) {
        hasDestination_ = crowd.RequestMove(slot_, destination_);
        pathPending_ = hasDestination_;
    }
    PushSettings();
    WriteTransform();
    return Placement::Placed;
}

void NavMeshAgent::Unplace() {
    if (onMesh()) crowd_->Remove(slot_);
    crowd_ = nullptr;
    slot_ = -1;
}

void NavMeshAgent::DropPath() {
    hasDestination_ = false;
    arrived_ = false;
    pathPending_ = false;
}

void NavMeshAgent::PushSettings() {
    const CrowdAgentSettings wanted{radius, height, speed, acceleration, obstacleAvoidanceType, !moving()};
    if (wanted == pushed_) return;
    const bool parking = wanted.parked && !pushed_.parked;
    crowd_->Configure(slot_, wanted);
    if (parking) crowd_->Halt(slot_);
    pushed_ = wanted;
}

void NavMeshAgent::WriteTransform() {
    if (!updatePosition) return;
    transform().SetPosition(crowd_->Position(slot_) + Vector3::Up() * baseOffset);
    written_ = transform().position();
}

void NavMeshAgent::BeforeStep() {
    if (updatePosition && (transform().position() - written_).SqrMagnitude() > MOVED_ELSEWHERE_SQR) {
        Crowd& crowd = *crowd_;
        Unplace();
        Place(crowd, StandingPoint(), true); // a slot was just freed, so it cannot be full
        if (!onMesh()) return;
    }
    PushSettings();
}

void NavMeshAgent::AfterStep(float seconds) {
    const CrowdTarget target = crowd_->Target(slot_);
    if (pathPending_ && target != CrowdTarget::Pending) pathPending_ = false;
    if (hasDestination_ && (target == CrowdTarget::Failed || target == CrowdTarget::None)) {
        crowd_->ResetMove(slot_);
        DropPath();
    } else if (hasDestination_ && target == CrowdTarget::Valid) {
        const float gap = Vector3::Distance(crowd_->Position(slot_), crowd_->CorridorEnd(slot_));
        const float reach = stoppingDistance + ARRIVAL_TOLERANCE;
        if (!arrived_ && !stopped_ && gap <= reach && crowd_->PathLength(slot_) <= reach)
            arrived_ = true;
        else if (arrived_ && gap > reach + radius) // shoved away by others: walk back
            arrived_ = false;
    }
    PushSettings();
    WriteTransform();
    TurnTowardsHeading(seconds);
}

void NavMeshAgent::TurnTowardsHeading(float seconds) {
    if (!updateRotation || !moving()) return;
    const Vector3 velocity = crowd_->Velocity(slot_);
    const float speedSqr = velocity.x * velocity.x + velocity.z * velocity.z;
    if (speedSqr < 0.01f) return; // too slow to have a heading worth turning to
    // Agents stay upright and turn about y only. Headings are unit vectors on the ground
    // (x, z), turned without trigonometry: this runs for every agent every frame.
    if (transform().rotation() != turned_) {
        const Vector3 f = transform().forward();
        const float length = std::sqrt(f.x * f.x + f.z * f.z);
        facing_ = length > NORMALIZE_EPSILON ? Vector2{f.x / length, f.z / length} : Vector2{0, 1};
    }
    const float inverse = 1.0f / std::sqrt(speedSqr);
    const Vector2 wanted{velocity.x * inverse, velocity.z * inverse};
    const float cosDelta = facing_.x * wanted.x + facing_.y * wanted.y;
    if (cosDelta >= FACING_SAME && transform().rotation() == turned_) return;
    const float step = angularSpeed * seconds * DEG2RAD;
    if (step != turnStep_) {
        turnStep_ = step;
        cosTurnStep_ = std::cos(step);
        sinTurnStep_ = std::sin(step);
    }
    if (step >= PI || cosDelta >= cosTurnStep_) {
        facing_ = wanted;
    } else {
        const float sinDelta = wanted.x * facing_.y - wanted.y * facing_.x;
        const float c = cosTurnStep_, s = sinDelta >= 0 ? sinTurnStep_ : -sinTurnStep_;
        const Vector2 turned{facing_.x * c + facing_.y * s, -facing_.x * s + facing_.y * c};
        facing_ = turned * (1.0f / turned.Magnitude());
    }
    // The rotation about y that looks along facing_, from its half angle.
    const float halfCos = std::sqrt(std::max(0.0f, (1.0f + facing_.y) * 0.5f));
    const float halfSin = std::copysign(std::sqrt(std::max(0.0f, (1.0f - facing_.y) * 0.5f)), facing_.x);
    transform().SetRotation(Quaternion(0, halfSin, 0, halfCos));
    turned_ = transform().rotation();
}

} // namespace engine::nav
