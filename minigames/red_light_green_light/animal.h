#pragma once
// A chicken or a pig wandering the course: it stands a few seconds, walks to a random
// walkable point near its parent, and stands again. The player running into it is knocked
// over at once; a bot is knocked over as it leaves it. A runner already down is left alone.
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "minigames/red_light_green_light/obstacle.h"

namespace tenfold {

class Animal : public Obstacle {
public:
    engine::Vector3 targetPos;

protected:
    void OnEnable() override;
    engine::nav::NavMeshAgent* Agent();
    engine::anim::Animator* Anim();
    engine::physics::Rigidbody* Body();
    // The knock-backs both kinds share.
    void KnockPlayerBack();
    void KnockEnemyBack(enemies& bot);

private:
    engine::Sequence Wander();
    engine::Sequence Stand();
    engine::Sequence Walk();
    engine::Weak<engine::nav::NavMeshAgent> _agent;
    engine::Weak<engine::anim::Animator> _animator;
    engine::Weak<engine::physics::Rigidbody> _rigidbody;
};

class Chicken final : public Animal {
protected:
    void DoOnTriggerPlayer() override { KnockPlayerBack(); }
    void DoOnTriggerExitEnemy(enemies& bot) override { KnockEnemyBack(bot); }
};

class Pig final : public Animal {
protected:
    void DoOnTriggerPlayer() override { KnockPlayerBack(); }
    void DoOnTriggerExitEnemy(enemies& bot) override { KnockEnemyBack(bot); }
};

} // namespace tenfold
