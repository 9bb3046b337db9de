/*
 * Drives one bot from its start to a goal point, in bursts of running that other code starts and
 * stops. Two movers share the bot: the navigation agent carries it while it runs, and the
 * character controller takes over while an obstacle throws or slides it. HandToMover and
 * HandToAgent make that switch, and Update picks the branch each frame from beingPushed and
 * beingSlided. A bot ends in one of two states, at its goal (winGame) or shot (dead_), and run
 * respects both.
 */
#include "minigames/red_light_green_light/enemies.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "minigames/red_light_green_light/red_light_names.h"
#include "shell/falling_body.h"
#include "shell/gamemanager.h"

namespace tenfold {

using engine::Vector3;

static constexpr float GOAL_REACH = 0.1f; // metres, straight line
// Falling bodies are for the eye: a few at once make a volley read, more only cost.
static constexpr int FALLING_BODIES_MAX = 4;
static constexpr float SHOT_KNOCK_SPEED = 2.2f; // metres per second at the head

// The body on the bot's own object is left out of rbs, so AddForce reaches only the parts below
// it.
void enemies::Awake() {
    if (auto* relay = animationEvent.Get()) relay->action.Set(*this, [this] { canNotRun = false; });
    ChooseGoal();
    if (!agent) agent = GetComponent<engine::nav::NavMeshAgent>();
    rbs.clear();
    for (auto* body : gameObject().GetComponentsInChildren<engine::physics::Rigidbody>(true))
        if (&body->gameObject() != &gameObject()) rbs.emplace_back(body);
    // With a force of 0 this call only makes the collected parts kinematic, so physics does not
    // pull the figure apart while it is animated. It has to follow the loop that fills rbs.
    AddForce(true, 0);
    // The upper bound is exclusive, so the number runs from 100 to 899 and has three digits.
    if (auto* shirt = number.Get()) shirt->text = std::to_string(world().random.Range(100, 900));
}

// Draws one child of movePosParent and detaches it, which keeps two bots from sharing a goal. With
// three points left the draw is 0, 1 or 2, and the next bot then draws from 0 or 1.
void enemies::ChooseGoal() {
    engine::GameObject* parent = movePosParent.Get();
    const std::size_t left = parent ? parent->transform().childCount() : 0;
    if (left == 0) {
        // Every goal point is taken: the bot stays where it is, already at its goal.
        engine::Log::Warning("enemies " + gameObject().name() +
                             ": no goal point left under its movePosParent");
        movePos.Reset();
        return;
    }
    const int pick = world().random.Range(0, static_cast<int>(left));
    engine::Transform* goal = parent->transform().GetChild(static_cast<std::size_t>(pick));
    movePos = &goal->gameObject();
    goal->SetParent(nullptr); // taken: the next bot of this parent draws from the others
}

engine::physics::CharacterController* enemies::Mover() {
    if (!_characterController) _characterController = GetComponent<engine::physics::CharacterController>();
    return _characterController.Get();
}

void enemies::SetAgentSpeed(float value) {
    if (auto* a = agent.Get()) a->speed = value;
}

void enemies::Update() {
    const Gamemanager* manager = Gamemanager::ins.Get();
    const bool started = manager && manager->startLevel;
    const float dt = world().clock.deltaTime();
    // The probe matters only while a bounce plays out; bots feel gravity only then.
    if (beingPushed || isJumping || playerVelocity.y != 0) {
        ProbeGround(world(), groundCheck.Get());
        // A bot that was bounced in the middle of a burst goes on counting as moving after it
        // lands; only one that was standing is cleared here.
        if (Land()) {
            HandToAgent();
            if (!isRunning) movingEnemy = false;
        }
    }
    engine::physics::CharacterController* mover = Mover();
    const bool canMove = mover && mover->isActiveAndEnabled();
    // A push wins over a slide, and either one skips the goal test below, so a bot cannot reach
    // its goal until the agent's branch runs again.
    if (beingPushed) {
        const float pace = agent ? agent->speed : moveSpeed;
        Vector3 move = forceDirection * (dt * pace);
        ApplyGravity(dt);
        move += playerVelocity * dt;
        if (canMove) mover->Move(move);
    } else if (beingSlided) {
        if (canMove) mover->Move(slideVector * (dt * slideSpeed));
    } else {
        const Vector3 goal = movePos ? movePos->transform().position() : transform().position();
        engine::nav::NavMeshAgent* a = agent.Get();
        if (!canNotRun && started && a && a->isOnNavMesh()) a->SetDestination(goal);
        // A bot without a goal point measures a distance of 0 to itself and so counts as arrived.
        // Setting isDead makes this block run once.
        if (!isDead && Vector3::Distance(transform().position(), goal) <= GOAL_REACH) {
            isDead = true;
            winGame = true;
            if (auto* animator = anim.Get()) animator->SetTrigger(redlight::TRIGGER_JUMP_GOAL);
            SetAgentSpeed(0);
        }
    }
    // Only the first burst starts here, in the first frame that sees the level started; startrun
    // keeps it from repeating. Later bursts need a call to StartRun from outside.
    if (!startrun && started) {
        startrun = true;
        StartRun(0);
    }
}

// canNotRun clears at once but the speed is set only in run, so a bot that was stopped has its
// destination again during the delay and still stands at speed 0.
void enemies::StartRun(float delay) {
    canNotRun = false;
    Invoke("run", delay, [this] { run(); });
}

void enemies::run() {
    // A bot at its goal, or shot, never runs again (a call may still be pending from StartAI).
    if (winGame || dead_) return;
    if (auto* a = anim.Get()) {
        a->SetBool(redlight::PARAM_RUN, true);
        a->SetInteger(redlight::PARAM_CHANGE_IDLE, 0);
    }
    // Each burst draws a new speed, which replaces the field's default of 7.
    moveSpeed = world().random.Range(2.0f, 3.1f);
    movingEnemy = true;
    isRunning = true;
    SetAgentSpeed(moveSpeed);
}

void enemies::StopRun(float timeMin, float timeMax) {
    StartSequence(StopAfter(timeMin, timeMax));
}

void enemies::IeTimeStopEnemy(float timeMin, float timeMax) {
    StopRun(timeMin, timeMax);
}

// The wait comes first, and until it ends the bot keeps running and movingEnemy stays true. This
// reaction time is what lets the doll catch a bot.
engine::Sequence enemies::StopAfter(float timeMin, float timeMax) {
    co_await engine::WaitForSeconds(world().random.Range(timeMin, timeMax));
    canNotRun = true;
    SetAgentSpeed(0);
    movingEnemy = false;
    isRunning = false;
    if (auto* a = anim.Get()) a->SetBool(redlight::PARAM_RUN, false);
}

// dead_ blocks any later run, and cancelling the pending call drops one already scheduled. The die
// animation is played in any case, because Fall may leave the figure in place.
void enemies::Die() {
    if (winGame) return;
    dead_ = true;
    CancelInvoke("run");
    if (auto* marker = alert.Get()) marker->SetActive(false);
    if (auto* blood = bloodParticle.Get()) blood->SetActive(true);
    if (auto* a = anim.Get()) a->Play(redlight::STATE_DIE);
    Fall();
    SetAgentSpeed(0);
}

// A bot that already has ragdoll parts keeps them and gets no falling body. Taking over the new
// body's parts fills rbs, so a second call does nothing. The minus sign knocks the bot backwards,
// away from where it faces.
void enemies::Fall() {
    engine::GameObject* model = figure.Get();
    if (!model || !rbs.empty() || FallingBody::CountIn(world()) >= FALLING_BODIES_MAX) return;
    FallingBody* body = ReplaceFigure(*model, transform(), transform().forward() * -SHOT_KNOCK_SPEED);
    if (!body) return;
    rbs = body->parts;
    if (CaughtMarker* marker = caughtMarker.Get())
        if (auto* torso = body->parts.front().Get()) marker->Follow(&torso->gameObject());
}

// The agent is stopped before it is disabled, and only while it is on the mesh, since stopping
// needs a placed agent. Left enabled, it would compete with the mover for the bot's position.
void enemies::HandToMover() {
    if (auto* mover = Mover()) mover->SetEnabled(true);
    engine::nav::NavMeshAgent* a = agent.Get();
    if (a && a->enabled()) {
        if (a->isOnNavMesh()) a->SetStopped(true);
        a->SetEnabled(false);
    }
}

// Enabling comes first because a disabled agent is not on the mesh, and the stop set by
// HandToMover would then never be lifted.
void enemies::HandToAgent() {
    engine::nav::NavMeshAgent* a = agent.Get();
    if (!a) return;
    a->SetEnabled(true);
    if (a->isOnNavMesh()) a->SetStopped(false);
}

// Update scales the direction by the agent's speed: a direction of length 1 at speed 3 carries the
// bot 3 units a second, while a bot stopped at speed 0 gets no sideways push from it.
void enemies::Jump(Vector3 direction, float jumpHeight) {
    HandToMover();
    isGrounded = false;
    isJumping = true;
    movingEnemy = true; // a bounced bot counts as moving until it lands
    beingPushed = true;
    forceDirection = direction;
    AddJumpSpeed(jumpHeight);
}

// The slide has no end of its own: Update moves the bot by direction times slideAt each second,
// without gravity, until StopSlide is called.
void enemies::Slide(Vector3 direction, float slideAt) {
    HandToMover();
    slideSpeed = slideAt;
    slideVector = direction;
    movingEnemy = true;
    beingSlided = true;
}

void enemies::StopSlide() {
    beingSlided = false;
    HandToAgent();
    if (!isRunning) movingEnemy = false;
}

// A positive force pushes backwards, against the bot's forward direction. The kinematic flag is
// set before the impulse because a kinematic body does not react to forces.
void enemies::AddForce(bool kinematic, float force) {
    const Vector3 push = transform().forward() * -force;
    for (auto& weak : rbs) {
        engine::physics::Rigidbody* body = weak.Get();
        if (!body) continue;
        body->isKinematic = kinematic;
        body->AddForce(push, engine::physics::ForceMode::Impulse);
    }
}

} // namespace tenfold
