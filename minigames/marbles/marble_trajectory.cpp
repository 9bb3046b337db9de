/*
 * Start makes a fixed pool of hidden dots; DrawTrajectory moves and shows them for the manager's
 * current marble, and HideTrajectory switches them off again without destroying them. The dots can
 * be drawn on every change of the gauge, since nothing is created after Start.
 */
#include "minigames/marbles/marble_trajectory.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_flight.h"
#include "minigames/marbles/marble_game_manager.h"

namespace tenfold {

using engine::Vector3;

void MarbleTrajectory::Start() {
    if (!trajctoryObject) return;
    // numberBall is read only here; changing it later does not change the number of dots.
    for (int i = 0; i < numberBall; ++i) {
        engine::GameObject* dot = world().Instantiate(trajctoryObject->build, trajctoryObject->name, {},
                                                      engine::Quaternion::Identity(), &gameObject());
        dot->SetActive(false);
        listTrajectoryObjects.emplace_back(dot);
    }
}

Vector3 MarbleTrajectory::DotPosition(const Marble& marble, float directionValue, float forcePercent,
                                      int n) const {
    // The preview's own axes stand for the marble's: both are unrotated in the scene.
    const engine::Transform& t = transform();
    // A directionValue of 0 keeps straight ahead, and -1 or 1 turns the throw by the marble's full
    // maxAngle to either side.
    const Vector3 d = engine::Quaternion::AngleAxis(marble.maxAngle * directionValue, t.up()) * t.forward();
    const float speed = marble.maxForce * forcePercent;
    const Vector3 gravity = world().System<engine::physics::PhysicsWorld>().gravity();
    // With the default timeOffset of 0.1, dot 1 shows the marble after 0.1 s and dot 16 after 1.6
    // s. The physics step length goes in as well, because the damping has to be worked out per
    // step to match the real flight.
    return DragDampedFlight(marble.transform().position(), d * speed, marble.drag, gravity,
                            timeOffset * static_cast<float>(n), world().clock.fixedDeltaTime());
}

void MarbleTrajectory::DrawTrajectory(float directionValue, float forcePercent) {
    const MarbleGameManager* manager = MarbleGameManager::Existing();
    const Marble* marble = manager ? manager->marble.Get() : nullptr;
    // With no marble to throw, the dots stay as they were; they are not hidden here.
    if (!marble) return;
    for (std::size_t i = 0; i < listTrajectoryObjects.size(); ++i) {
        engine::GameObject* dot = listTrajectoryObjects[i].Get();
        if (!dot) continue;
        // Counting from 1 keeps the first dot off the marble itself.
        dot->transform().SetPosition(
            DotPosition(*marble, directionValue, forcePercent, static_cast<int>(i) + 1));
        dot->SetActive(true);
    }
}

void MarbleTrajectory::HideTrajectory() {
    for (auto& weak : listTrajectoryObjects)
        if (engine::GameObject* dot = weak.Get()) dot->SetActive(false);
}

} // namespace tenfold
