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

// One move of the capsule's centre through the world, sliding along what it meets.
class Mover {
public:
    Mover(detail::Backend& backend, Collider& self, float skin, float slopeLimitDegrees)
        : backend_(backend), self_(self), skin_(std::max(skin, 0.001f)),
          minGroundY_(std::cos(std::clamp(slopeLimitDegrees, 0.0f, 90.0f) * DEG2RAD) - TINY) {}

    CollisionFlags flags = CollisionFlags::None;
    bool blocked = false; // the last slide met something that took part of the motion
    bool landed = false;  // the last downward slide stopped on ground

    bool IsGround(Vector3 normal) const { return normal.y >= minGroundY_; }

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
            const auto hit = backend_.SweepCharacter(self_, p, p + dir * (length + skin_));
            if (!hit) {
                p += remaining;
                break;
            }
            const float travel = std::clamp(hit->fraction * (length + skin_) - skin_, 0.0f, length);
            p += dir * travel;
            const Vector3 n = hit->normal;
            const bool ground = IsGround(n);
            flags |= ground        ? CollisionFlags::Below
                     : n.y < -0.5f ? CollisionFlags::Above
                                   : CollisionFlags::Sides;
            if (travel >= length - TINY) break;
            blocked = true;
            remaining = dir * (length - travel);
            if (!walking && ground && remaining.y < 0) {
                landed = true;
                break;
            }
            Vector3 plane = n;
            if (walking && !ground) {
                plane.y = 0;
                plane = plane.Normalized();
                if (plane == Vector3::Zero()) break; // a ceiling straight ahead: nothing to slide on
            }
            remaining -= plane * Vector3::Dot(remaining, plane);
            if (walking && !ground) remaining.y = 0;
            // Never slide back against the motion asked for: it makes corners jitter.
            if (Vector3::Dot(remaining, motion) <= 0) break;
        }
        return p;
    }

private:
    detail::Backend& backend_;
    Collider& self_;
    float skin_;
    float minGroundY_;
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
    const Vector3 offset = state().desc.center;
    const Vector3 start = transform().position() + offset;

    Mover mover(*backend, *this, skinWidth, slopeLimit);
    const Vector3 from = mover.Depenetrate(start);
    const Vector3 walk{displacement.x, 0, displacement.z};
    Vector3 p = mover.Slide(from, walk, true);
    const bool blocked = mover.blocked && Horizontal(walk) > TINY;
    CollisionFlags flags = mover.flags;

    if (blocked && isGrounded_ && stepOffset > 0) {
        // Try the same walk lifted by the step height; keep it if it got further and did not
        // end on a slope too steep to stand on.
        Mover step(*backend, *this, skinWidth, slopeLimit);
        const Vector3 lifted = step.Slide(from, {0, stepOffset, 0}, false);
        const float rise = lifted.y - from.y;
        if (rise > TINY) {
            Vector3 q = step.Slide(lifted, walk, true);
            if (Horizontal(q - from) > Horizontal(p - from) + TINY) {
                step.flags = CollisionFlags::None;
                q = step.Slide(q, {0, -rise, 0}, false);
                const bool steep = step.blocked && !step.landed;
                if (!steep) {
                    p = q;
                    flags = step.flags;
                }
            }
        }
    }

    mover.flags = CollisionFlags::None;
    if (displacement.y != 0) p = mover.Slide(p, {0, displacement.y, 0}, false);
    flags |= mover.flags;

    transform().SetPosition(p - offset);
    backend->PlaceStandalone(*this, transform().position(), transform().rotation());
    const float dt = world().clock.deltaTime();
    velocity_ = dt > 0 ? (p - start) / dt : Vector3{};
    flags_ = flags;
    isGrounded_ = HasAny(flags, CollisionFlags::Below);
    return flags;
}

} // namespace engine::physics
