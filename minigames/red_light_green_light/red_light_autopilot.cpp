/*
 * Decides on each tick where the joystick should point and passes it on through Hold. Tick first
 * rules out moments without play, then the losing goal, then a doll about to see the field; only a
 * tick that gets past all three plans a step round the hazards. The obstacle list is cached
 * between ticks, but positions are read afresh.
 */
#include "minigames/red_light_green_light/red_light_autopilot.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "minigames/red_light_green_light/animal.h"
#include "minigames/red_light_green_light/detector.h"
#include "minigames/red_light_green_light/obstacle.h"
#include "minigames/red_light_green_light/player.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"

namespace tenfold {

using engine::Vector2;
using engine::Vector3;

static constexpr float RUNNER_CLEAR = 0.5f;  // the runner's radius and a little
static constexpr float ANIMAL_MARGIN = 1.0f; // animals walk into the way meanwhile
static constexpr double RECOLLECT = 1.0;     // seconds between looks for new obstacles
static constexpr float JOG = 0.35f;          // the losing runner's pace, of full tilt

void RedLightAutopilot::Hold(PlayerHands& hands, Vector2 stick) {
    // Repeats are not sent again; holding_ lets the first call through even when it matches the
    // initial held_.
    if (holding_ && stick == held_) return;
    hands.Joystick(stick.x, stick.y);
    held_ = stick;
    holding_ = true;
}

// Running is safe while the doll looks away, and while it turns until just before it faces
// the field: the volume goes live only when the turn ends.
static bool SafeToRun(const Detector& doll) {
    if (doll.DetectionLive()) return false;
    const engine::GameObject* volume = doll.boxCheckCollider.Get();
    if (!volume || !volume->activeInHierarchy()) return true;
    // An active volume that is not live yet means the doll is still turning: with 0.5 s left the
    // runner goes on, with 0.1 s it stands.
    return doll.DetectionStartsIn() > RedLightAutopilot::STOP_MARGIN;
}

void RedLightAutopilot::Tick(AutopilotContext& c) {
    const Gamemanager* manager = Gamemanager::ins.Get();
    player* runner = ScenePlayer();
    if (!doll_) {
        doll_ = c.world.FindObjectOfType<Detector>();
        finish_ = c.world.Find(PreConsts::TAG_FINISH);
    }
    const Detector* doll = doll_.Get();
    // Letting the stick go matters here, since the last direction sent would otherwise stay held.
    if (!manager || !runner || !doll || !manager->startLevel || manager->gameOver) {
        Hold(c.hands, {});
        return;
    }
    // Tested before SafeToRun, so the losing runner ignores the doll. With a full tilt of 7 m/s
    // the jog is 2.45 m/s.
    if (goal_ == AutopilotGoal::Lose) {
        Hold(c.hands, {0, JOG});
        return;
    }
    if (!SafeToRun(*doll)) {
        Hold(c.hands, {});
        return;
    }
    CourseBounds bounds;
    if (const engine::GameObject* finish = c.world.Find(PreConsts::TAG_FINISH))
        bounds.finishZ = finish->transform().position().z;
    const Vector3 p = runner->transform().position();
    Hold(c.hands, PlanCourseStep({p.x, p.z}, Hazards(c.world), bounds));
}

std::vector<CourseHazard> RedLightAutopilot::Hazards(engine::World& world) {
    const double now = world.clock.time();
    // A negative time marks the first call.
    if (collectedAt_ < 0 || now - collectedAt_ >= RECOLLECT) {
        obstacles_.clear();
        for (Obstacle* o : world.FindObjectsOfType<Obstacle>()) obstacles_.emplace_back(o);
        collectedAt_ = now;
    }
    std::vector<CourseHazard> out;
    for (auto& weak : obstacles_) {
        Obstacle* o = weak.Get();
        if (!o || !o->gameObject().activeInHierarchy()) continue;
        const engine::Transform& t = o->transform();
        const Vector3 at = t.position();
        const Vector3 scale = t.lossyScale();
        Vector2 half{0.5f, 0.5f};
        if (auto* box = o->GetComponent<engine::physics::BoxCollider>())
            half = {std::abs(box->size.x * scale.x) / 2, std::abs(box->size.z * scale.z) / 2};
        else if (auto* sphere = o->GetComponent<engine::physics::SphereCollider>())
            half = {sphere->radius, sphere->radius};
        else if (auto* capsule = o->GetComponent<engine::physics::CapsuleCollider>())
            half = {capsule->radius, capsule->radius};
        // Growing each footprint by the margin lets the planner take the runner as a point. A box
        // 3 m wide has a half-width of 1.5, grown to 2.0, or to 3.0 for an animal.
        const float margin = RUNNER_CLEAR + (dynamic_cast<Animal*>(o) ? ANIMAL_MARGIN : 0.0f);
        out.push_back({{at.x, at.z}, half + Vector2{margin, margin}});
    }
    return out;
}

} // namespace tenfold
