#pragma once
// A bot runner: a navigation agent that races to its own goal point behind the finish in
// bursts. The level manager starts it when green light begins and stops it, after its own
// random delay, when red light begins; the doll catches it if it still moves when it looks,
// and its guards shoot it (Die). A bot that reaches its goal is out of danger.
//
// Its character mover is also its body for the trigger volumes, so it stays enabled; the
// mover moves the bot only while an obstacle bounces or slides it, with the agent off.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/text_mesh.h"
#include "minigames/red_light_green_light/animation_event.h"
#include "minigames/red_light_green_light/caught_marker.h"
#include "minigames/red_light_green_light/runner_motion.h"
#include "shell/race_actors.h"

namespace tenfold {

class enemies final : public RaceBot, public RunnerMotion {
public:
    float moveSpeed = 7.0f;                         // the speed of the last burst
    engine::Weak<engine::GameObject> movePosParent; // candidate goal points
    engine::Weak<engine::GameObject> movePos;       // this bot's goal point, chosen at creation
    engine::Weak<engine::nav::NavMeshAgent> agent;
    std::vector<engine::Weak<engine::physics::Rigidbody>> rbs; // ragdoll, from the children
    engine::Weak<engine::GameObject> figure; // the animated model: a falling body may take its place
    engine::Weak<engine::visual::ParticleSystem> particleBlood2;
    engine::Weak<engine::GameObject> bloodParticle; // optional
    engine::Weak<engine::GameObject> alert;         // the "caught" marker
    engine::Weak<CaughtMarker> caughtMarker;        // shows the alert, and over the falling body
    engine::Weak<engine::anim::Animator> anim;
    engine::Weak<engine::visual::TextMesh> number; // optional shirt number
    engine::Weak<engine::GameObject> groundCheck;
    engine::Weak<AnimationEvent> animationEvent; // optional

    bool canNotRun = false; // must not head for its goal: stopped for red light, or knocked over
    bool isDead = false;    // reached its goal
    bool startrun = false;
    bool movingEnemy = false; // counts as moving for the doll
    bool winGame = false;     // reached its goal: immune to the doll and to Die
    bool dieEnemy = false;    // caught by the doll
    bool isRunning = false;   // in a running burst

    void StartRun(float delay) override;
    void run();
    void StopRun(float timeMin, float timeMax);
    void IeTimeStopEnemy(float timeMin, float timeMax) override;
    // Shot or blown up: falls where it stands. A bot at its goal ignores it.
    void Die();
    void Jump(engine::Vector3 direction, float jumpHeight);
    void Slide(engine::Vector3 direction, float slideAt);
    void StopSlide();
    void AddForce(bool kinematic, float force);
    // Shot or blown up.
    bool dead() const { return dead_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // A falling body in place of the figure, while the scene has few enough of them.
    void Fall();
    void ChooseGoal();
    engine::Sequence StopAfter(float timeMin, float timeMax);
    engine::physics::CharacterController* Mover();
    void HandToMover();
    void HandToAgent();
    void SetAgentSpeed(float value);
    engine::Weak<engine::physics::CharacterController> _characterController;
    bool dead_ = false;
};

} // namespace tenfold
