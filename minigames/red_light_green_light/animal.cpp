/*
 * Makes an animal alternate between standing and walking from the moment it is enabled, and holds
 * the knock-backs for runners it touches. OnEnable starts the Wander sequence, which awaits Stand
 * and Walk in turn, so one finishes before the other begins. Agent, Anim and Body look their
 * component up on first use and again once the weak reference has lapsed. The knock-backs run
 * apart from the wandering and rely on the runner's canNotRun flag.
 */
#include "minigames/red_light_green_light/animal.h"

#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_names.h"

namespace tenfold {

using engine::Vector3;

static constexpr float WANDER_RADIUS = 20.0f;
static constexpr float MESH_SEARCH = 15.0f;
static constexpr float KNOCK_HEIGHT = 0.1f;

engine::nav::NavMeshAgent* Animal::Agent() {
    if (!_agent) _agent = GetComponent<engine::nav::NavMeshAgent>();
    return _agent.Get();
}

engine::anim::Animator* Animal::Anim() {
    if (!_animator) _animator = GetComponent<engine::anim::Animator>();
    return _animator.Get();
}

engine::physics::Rigidbody* Animal::Body() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::physics::Rigidbody>();
    return _rigidbody.Get();
}

void Animal::OnEnable() {
    // From its creation, and again each time a pool hands it out.
    StartSequence(Wander());
}

engine::Sequence Animal::Wander() {
    // The random first state keeps animals enabled together from all moving in step.
    bool standing = world().random.Range(0, 2) == 0;
    while (true) {
        if (standing)
            co_await Stand();
        else
            co_await Walk();
        standing = !standing;
    }
}

engine::Sequence Animal::Stand() {
    if (auto* agent = Agent(); agent && agent->isOnNavMesh()) agent->SetStopped(true);
    if (auto* a = Anim()) {
        // A walk trigger still waiting would otherwise fire after the idle one and set the animal
        // walking on the spot.
        a->ResetTrigger(redlight::TRIGGER_WALK);
        a->SetTrigger(redlight::TRIGGER_IDLE);
    }
    co_await engine::WaitForSeconds(static_cast<float>(world().random.Range(3, 10)));
}

// The remaining distance means nothing while a path is being computed, hence the pending check
// first. An agent that still has a path must also have come to rest.
static bool Arrived(const engine::nav::NavMeshAgent& agent) {
    return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance &&
           (!agent.hasPath() || agent.velocity() == Vector3::Zero());
}

engine::Sequence Animal::Walk() {
    auto& nav = world().System<engine::nav::NavigationSystem>();
    while (true) {
        const engine::Transform* parent = transform().parent();
        const Vector3 centre = parent ? parent->position() : transform().position();
        Vector3 offset = world().random.insideUnitSphere() * WANDER_RADIUS;
        // Flattening the random point keeps it at the centre's height and at most 20 m away.
        offset.y = 0;
        if (auto hit = nav.SamplePosition(centre + offset, MESH_SEARCH)) {
            targetPos = hit->position;
            break;
        }
        co_await engine::WaitForSeconds(1.0f);
    }
    engine::nav::NavMeshAgent* agent = Agent();
    if (!agent || !agent->isOnNavMesh()) {
        co_await engine::WaitForSeconds(1.0f); // off the mesh for now: try again later
        co_return;
    }
    Vector3 ahead = targetPos;
    ahead.y = transform().position().y;
    // Looking at a point at its own height keeps the animal level. A target at its own position
    // gives no direction, so the turn is skipped.
    if ((ahead - transform().position()).SqrMagnitude() > 1e-6f) transform().LookAt(ahead);
    agent->SetDestination(targetPos);
    agent->SetStopped(false);
    if (auto* a = Anim()) {
        a->ResetTrigger(redlight::TRIGGER_IDLE);
        a->SetTrigger(redlight::TRIGGER_WALK);
    }
    // Losing the agent or the mesh also ends the wait, or Wander would hang here.
    co_await engine::WaitUntil([this] {
        engine::nav::NavMeshAgent* walker = Agent();
        return !walker || !walker->isOnNavMesh() || Arrived(*walker);
    });
}

void Animal::KnockPlayerBack() {
    tenfold::player* runner = player.Get();
    // Further contacts while the runner is down change nothing.
    if (!runner || runner->canNotRun) return;
    runner->Jump(Vector3::Back(), KNOCK_HEIGHT);
    runner->movingPlayer = false;
    runner->canNotRun = true;
    if (auto* a = runner->anim.Get()) a->SetTrigger(redlight::TRIGGER_KNOCK_BACK);
}

void Animal::KnockEnemyBack(enemies& bot) {
    if (bot.canNotRun) return;
    // Stopped before the jump hands the bot to its mover: a disabled agent takes no orders.
    if (auto* agent = bot.agent.Get(); agent && agent->isOnNavMesh()) agent->SetStopped(true);
    bot.Jump(Vector3::Back(), KNOCK_HEIGHT);
    bot.movingEnemy = false;
    bot.canNotRun = true;
    if (auto* a = bot.anim.Get()) a->SetTrigger(redlight::TRIGGER_KNOCK_BACK);
}

} // namespace tenfold
