#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/internal/backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::physics {

namespace {

constexpr int MAX_SLIDES = 4;
constexpr float TINY = 1e-5f;

float Horizontal(Vector3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

struct MoverSettings {
    float skin;
    float minGroundY; // the cosine of the slope limit
    float halfHeight;
    float stepOffset;
};

// One move of the capsule's centre through the world, sliding along what it meets.
class Mover {
public:
    Mover(detail::Backend& backend, Collider& self, const MoverSettings& settings)
        : backend_(backend), self_(self), s_(settings) {}

    CollisionFlags flags = CollisionFlags::None;
    bool blocked = false; // the last slide met something that took part of the motion
    bool landed = false;  // the last downward slide stopped on ground

    // Pushes the capsule out of anything it was left overlapping (moved into by others).
    Vector3 Depenetrate(Vector3 p) {
        for (int i = 0; i < 4; ++i) {
            const Vector3 push = backend_.CharacterPenetration(self_, p);
            if (push.SqrMagnitude() < 1e-10f) break;
            p += push;
        }
        return p;
    }

    // Walking: walls and slopes too steep to stand on are vertical walls, so nothing climbs them.
    // Falling and rising: ground ends the motion, anything else is slid along.
    Vector3 Slide(Vector3 p, Vector3 motion, bool walking) {
        blocked = landed = false;
        Vector3 remaining = motion;
        for (int i = 0; i < MAX_SLIDES && remaining.SqrMagnitude() > TINY * TINY; ++i) {
            const float length = remaining.Magnitude();
            const Vector3 dir = remaining / length;
            // Cast a skin further than the move: surfaces closer than the skin stop it short.
            const auto hit = backend_.SweepCharacter(self_, p, p + dir * (length + s_.skin));
            if (!hit) {
                p += remaining;
                break;
            }
            const float reach = hit->fraction * (length + s_.skin);
            const float travel = std::min(reach, length);
            const Vector3 n = hit->normal;
            const bool ground = IsGround(*hit, p + dir * travel);
            flags |= ground        ? CollisionFlags::Below
                     : n.y < -0.5f ? CollisionFlags::Above
                                   : CollisionFlags::Sides;
            // Stand off a skin from the surface, also when it was already closer than that:
            // straight up from ground, so standing on a slope does not slide down it, and only
            // sideways from anything else, so nothing creeps up a wall.
            Vector3 away{n.x, 0, n.z};
            away = ground ? Vector3{0, 1 / std::max(n.y, 0.5f), 0} : away.Normalized();
            const float gap = (reach - travel) * -Vector3::Dot(dir, n);
            p += dir * travel + away * std::max(0.0f, s_.skin - gap);
            if (travel >= length - TINY) break;
            blocked = true;
            remaining = dir * (length - travel);
            if (!walking && ground && remaining.y < 0) {
                landed = true;
                break;
            }
            if (walking && ground) {
                // Up a walkable slope, or over a low edge, at the same pace over the ground.
                remaining.y = -(n.x * remaining.x + n.z * remaining.z) / std::max(n.y, 0.05f);
            } else {
                const Vector3 plane = walking ? away : n; // walking, a steep face is a vertical wall
                if (plane == Vector3::Zero()) break;      // a ceiling straight ahead: nothing to slide on
                remaining -= plane * Vector3::Dot(remaining, plane);
                if (walking) remaining.y = 0;
            }
            // Never slide back against the motion asked for: it makes corners jitter.
            if (Vector3::Dot(remaining, motion) <= 0) break;
        }
        return p;
    }

private:
    // Ground is what can be stood on: a gentle enough surface, or the edge of a low step, where
    // the capsule's round foot meets the edge at a slant but the face beyond it is level.
    bool IsGround(const detail::SweepHit& hit, Vector3 centre) const {
        if (hit.normal.y >= s_.minGroundY) return true;
        if (hit.normal.y <= 0) return false;
        const float feet = centre.y - s_.halfHeight;
        if (hit.point.y - feet > s_.stepOffset + TINY) return false;
        Vector3 inward{-hit.normal.x, 0, -hit.normal.z};
        inward = inward.Normalized() * 0.01f;
        const auto face = backend_.SurfaceBelow(self_, hit.point + inward + Vector3{0, 0.05f, 0}, 0.1f);
        return face && face->y >= s_.minGroundY;
    }

    detail::Backend& backend_;
    Collider& self_;
    MoverSettings s_;
};

} // namespace

detail::ShapeDesc CharacterController::Describe(Vector3 lossyScale) const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeKind::Capsule;
    d.axis = 1;
    d.upright = true;
    d.center = Vector3::Scale(center, lossyScale);
    d.radius = std::fabs(radius) * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.z));
    d.height = std::fabs(height) * std::fabs(lossyScale.y);
    return d;
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    isGrounded_ = false;
    flags_ = CollisionFlags::None;
    velocity_ = {};
}

CollisionFlags CharacterController::Move(Vector3 displacement) {
    if (!isActiveAndEnabled()) {
        Log::Warning("CharacterController.Move on " + gameObject().name() +
                     ": the controller is not enabled");
        return CollisionFlags::None;
    }
    detail::Backend* backend = detail::FindBackend(world());
    if (!backend) return CollisionFlags::None;
    backend->Refresh(*this);
    const detail::ShapeDesc& shape = state().desc;
    const MoverSettings settings{std::max(skinWidth, 0.001f),
                                 std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * DEG2RAD) - TINY,
                                 std::max(shape.height, 2 * shape.radius) / 2, std::max(stepOffset, 0.0f)};
    const Vector3 start = transform().position() + shape.center;

    Mover mover(*backend, *this, settings);
    const Vector3 from = mover.Depenetrate(start);
    const Vector3 walk{displacement.x, 0, displacement.z};
    Vector3 p = mover.Slide(from, walk, true);
    CollisionFlags flags = mover.flags;

    if (mover.blocked && Horizontal(walk) > TINY && isGrounded_ && settings.stepOffset > 0) {
        // Try the same walk lifted by the step height, and keep it if it got further and came
        // down on something that can be stood on (or on nothing: a low wall stepped over).
        Mover step(*backend, *this, settings);
        const Vector3 lifted = step.Slide(from, {0, settings.stepOffset, 0}, false);
        const float rise = lifted.y - from.y;
        if (rise > TINY) {
            Vector3 q = step.Slide(lifted, walk, true);
            if (Horizontal(q - from) > Horizontal(p - from) + TINY) {
                step.flags = CollisionFlags::None;
                q = step.Slide(q, {0, -rise, 0}, false);
                if (!step.blocked || step.landed) {
                    p = q;
                    flags = step.flags;
                }
            }
        }
    }

    mover.flags = CollisionFlags::None;
    if (displacement.y != 0) p = mover.Slide(p, {0, displacement.y, 0}, false);
    flags |= mover.flags;

    transform().SetPosition(p - shape.center);
    backend->PlaceStandalone(*this, transform().position(), transform().rotation());
    const float dt = world().clock.deltaTime();
    velocity_ = dt > 0 ? (p - start) / dt : Vector3{};
    flags_ = flags;
    isGrounded_ = HasAny(flags, CollisionFlags::Below);
    return flags;
}

} // namespace engine::physics
