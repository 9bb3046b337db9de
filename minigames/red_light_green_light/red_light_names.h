#pragma once
// Names the red-light scene and its components agree on: layers, animator parameters and
// states, and the animation events the clips call.
namespace tenfold::redlight {

inline constexpr const char* LAYER_PLAYER = "Player";
inline constexpr const char* LAYER_ENEMY = "Enemy";
inline constexpr const char* LAYER_GROUND = "Ground";

// Runner animators.
inline constexpr const char* PARAM_RUN = "Run";
inline constexpr const char* PARAM_CHANGE_IDLE = "ChangeIdle";
inline constexpr const char* TRIGGER_KNOCK_BACK = "KnockBack";
inline constexpr const char* TRIGGER_JUMP_GOAL = "JumpGoal";
inline constexpr const char* STATE_DIE = "Die";
inline constexpr const char* STATE_VICTORY = "Victory";
inline constexpr const char* EVENT_STAND_UP = "OnStandUp";
inline constexpr const char* EVENT_BLOOD = "ParticleSystemBlood";

// Animal and bomb-soldier animators.
inline constexpr const char* TRIGGER_IDLE = "Idle";
inline constexpr const char* TRIGGER_WALK = "Walk";
inline constexpr const char* PARAM_THROW = "Throw";
inline constexpr const char* EVENT_RELEASE_BOMB = "ReleaseBomb";
inline constexpr const char* EVENT_THROW_COMPLETE = "ThrowComplete";

} // namespace tenfold::redlight
