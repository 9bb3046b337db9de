#pragma once
// The brawling fighters' animator, one builder for every minigame: the same poses and state
// machine, with what a minigame's fighters do differently given as a recipe. The clips move
// the child "Model" and its arm "Model/ArmR"; the names are CharacterAnimation's.
#include <memory>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace tenfold {

// A run: the model bobs up twice a loop and leans forward, rocking from side to side.
struct RunGait {
    float seconds = 0.36f; // one loop
    float low = 0;         // the model's height between strides, metres
    float high = 0.1f;     // its height mid-stride, metres
    float lean = 10;       // degrees forward
    float rock = 5;        // degrees to each side
};

// A state played from idle or run while the bool of the same name holds.
struct FighterAction {
    const char* name;
    engine::anim::AnimationClip clip;
};

struct FighterAnimatorRecipe {
    // The parameters, in the order the animator declares them.
    std::vector<const char*> bools;
    std::vector<const char*> triggers;
    RunGait run;
    std::vector<FighterAction> actions; // after the jump, each back to idle when its bool clears
    bool stuns = false;                 // "Stun" from any state while its bool holds
    bool flattensOnDeath = false;       // the body squashes as it lies
    bool revives = false;               // "Revive" from any state, back to idle when it ends
    bool defeats = false;               // "Defeat" from any state
    bool falls = false;                 // "Fall" from any state
    bool flies = false;                 // "Fly", played by name
};

// Poses the recipe builds from, for fighters whose machine is their own.
engine::anim::AnimationClip IdlePose();
engine::anim::AnimationClip JumpPose();
engine::anim::AnimationClip PunchPose(); // ends in EndPunchAnim
engine::anim::AnimationClip FallPose();
engine::anim::AnimationClip FlyPose();

// Compiles afresh on every call: a minigame keeps its own compiled copy.
std::shared_ptr<const engine::anim::CompiledController>
CompileFighterController(const FighterAnimatorRecipe& r);

} // namespace tenfold
