#pragma once
// The follow camera of an arena minigame: the scene's main camera and, beside it, the rig
// that opens over the arena, comes down behind the player and then follows it.
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "fighters/camera_follow.h"
#include "shell/enums.h"

namespace tenfold {

// The rig's opening move, in world space with the player at the arena's centre.
struct FollowCameraShot {
    engine::Vector3 overview;       // where "Idle" holds the rig over the arena
    engine::Vector3 overviewAngles; // degrees
    engine::Vector3 behind;         // where "General" brings it behind the player, in 2 s
    float pitch = 58;               // degrees it looks down once behind
};

// "Idle" over the arena, "General" down behind the player ending in SetToPrefferedAngle,
// then "Follow". Compiles afresh on every call: a minigame keeps its own compiled copy.
std::shared_ptr<const engine::anim::CompiledController>
CompileFollowCameraController(const FollowCameraShot& shot);

struct FollowCameraRig {
    engine::Color background;
    Stages level = Stages::green;
    std::shared_ptr<const engine::anim::CompiledController> controller;
    engine::Vector3 behind; // the follow offset
    float pitch = 58;       // degrees
    engine::GameObject* target = nullptr;
};

// A root "Main Camera" and a root "CameraFollow" rig with a 55 degree view.
CameraFollow* BuildFollowCameraRig(engine::World& world, const FollowCameraRig& rig);

} // namespace tenfold
