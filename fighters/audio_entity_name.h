/*
 * Names the clips that callers pass to AudioEntity::PlaySound and StopSound, as BotFighter does
 * for landing, punching and being stunned. The bank compares them with each source's clip name
 * letter for letter, so a value can change only together with the clip it refers to.
 */
#pragma once
// The clip names a fighter's sound bank must hold.
namespace tenfold {

struct AudioEntityName {
    // The struct is only a scope for constants, so no instance can be made.
    AudioEntityName() = delete;
    static constexpr const char* RUN = "Running";
    static constexpr const char* THROW_KNIFE = "phongdao";
    static constexpr const char* KNIFE_HIT = "daotrungnguoi";
    static constexpr const char* LAND = "Land";
    static constexpr const char* PUNCH = "Punch";
    static constexpr const char* BOUND = "Bound";
    static constexpr const char* STUN = "stun";
    static constexpr const char* FALL = "fall2";
    static constexpr const char* SLOW_BOMB_TICK = "SlowBombTick";
    static constexpr const char* FAST_BOMB_TICK = "FastBombTick";
    static constexpr const char* BOT_DIE_1 = "botchet1";
    static constexpr const char* BOT_DIE_2 = "botchet2";
    static constexpr const char* BOT_DIE_3 = "botchet3";
    static constexpr const char* PLAYER_DIE_1 = "playerchetdoboss1";
    static constexpr const char* PLAYER_DIE_2 = "playerchetdoboss2";
    static constexpr const char* BOSS_PUNCH_1 = "bosspunch1";
    static constexpr const char* BOSS_PUNCH_2 = "bosspunch2";
    static constexpr const char* BOSS_PUNCH_3 = "bosspunch3";
};

} // namespace tenfold
