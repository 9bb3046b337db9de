/*
 * Keeps the strings and small tables that the rest of the game passes to the settings store,
 * analytics, animation, tags and sound, so each spelling lives in one place. Everything is static
 * constexpr, so there is no state, no setup and no order of use. The store keys travel through
 * shell/prefs_table.h, whose rows name these constants and which prefs.cpp expands behind
 * `PreConsts::`. LevelName holds the only logic: ResultUI::LogLevelEvent uses it to turn the
 * current stage into the end of an event name.
 */
#pragma once
// Shared constants: the settings-store keys, the minigame name table used in analytics
// event names, the win delays, and the animation, tag, sound and event names.
#include <array>

#include "shell/enums.h"

namespace tenfold {

class PreConsts {
public:
    // The class serves as a named scope only; with the constructor deleted, a stray instance fails
    // to compile.
    PreConsts() = delete;

    // Settings-store keys, one per `Prefs` property; only `Prefs` reads and writes them.
    static constexpr const char* SAVE_LEVEL = "Save_Level";
    // The string, not the constant's name, is what finds a stored value. Renaming the constant
    // needs only its table row changed, while editing the string makes existing saves read as the
    // default again.
    static constexpr const char* SAVE_START_LEVEL = "Save_START_LEVEL";
    static constexpr const char* SAVE_LEVEL_SHOW = "Save_Level_Show";
    static constexpr const char* SAVE_LEVEL_GREEN_RED = "Save_Level_Green_Red";
    static constexpr const char* SAVE_LEVEL_CANDY = "Save_Level_Candy";
    // From here the minigame keys drop "Level" from their text. No code relies on a pattern, but
    // each string has to stay distinct, since two rows with the same text would overwrite each
    // other's counter.
    static constexpr const char* SAVE_LEVEL_TUG = "Save_Tug";
    static constexpr const char* SAVE_LEVEL_GLASS = "Save_Glass";
    static constexpr const char* SAVE_LEVEL_SURVIVAL = "Save_Survival";
    static constexpr const char* SAVE_LEVEL_JUMPING = "Save_Jumping";
    static constexpr const char* SAVE_LEVEL_HIDE_AND_SEEK = "Save_Hide_And_Seek";
    static constexpr const char* SAVE_LEVEL_BOMB = "Save_Bomb";
    static constexpr const char* SAVE_LEVEL_MARBLE = "Save_Marble";
    static constexpr const char* SAVE_LEVEL_PAPER = "Save_Paper";
    static constexpr const char* SAVE_MONEY = "Save_Money";
    static constexpr const char* SAVE_PIG_BANK = "Save_PigBank";
    static constexpr const char* SAVE_SOUND = "Save_Sound";
    static constexpr const char* SAVE_VIBRATE = "Save_Vibrate";
    static constexpr const char* SAVE_TIMESPINUI = "Save_TimeSpinUI";
    static constexpr const char* SAVE_TIME_DAILY = "Save_TimeDaily";
    static constexpr const char* SAVE_NUMBER_DAILY = "Save_NumberDaily";
    static constexpr const char* SAVE_FREE_SPIN = "Save_FreeSpin";
    static constexpr const char* SAVE_FREE_BOOSTER = "Save_FreeBooster";
    static constexpr const char* SAVE_SKINCURRENT = "Save_SaveSkinCurrent";
    // SkinKey in prefs.cpp appends the id with std::to_string, so skin 12 is kept under
    // "Save_Have_Skin_12". Another key starting with this text and ending in a number would
    // collide with a skin.
    static constexpr const char* SAVE_HAVE_SKIN_ = "Save_Have_Skin_"; // followed by the decimal id
    static constexpr const char* SAVE_TIME_UNLOCK_SKIN = "Save_TimeUnlockSkin";
    static constexpr const char* HAVE_NEW_SKIN = "Have_NewSkin";
    // This key and the next two use dots where the others use underscores; the separator is part
    // of the stored name, so it cannot be evened out without losing saved values.
    static constexpr const char* SAVE_RATE_5STAR = "Rate.5.Star";
    static constexpr const char* SAVE_SHOW_SEASON = "Save.Show.Season";
    static constexpr const char* SAVE_SKIN_REWARD_PROCESS_ =
        "Save.Skin.Reward.Process."; // followed by the id

    // Invariant culture, as written and read by engine::text::DateTime.
    static constexpr const char* DATE_TIME_STRING_FORMAT = "yyyy-MM-dd HH:mm";

    // Indexed by the number of a `Stages` value even where the entry names another
    // minigame (bomb tag reports "SURVIVAL", survival "IMAGE", ...): analytics keep it so.
    static constexpr std::array<const char*, 11> LEVEL_NAME = {
        "GREEN_RED", "CANDY", "TUG",    "GLASS", "SURVIVAL",  "IMAGE",
        "HIDE",      "BOMB",  "MARBLE", "PAPER", "LIGHTNING",
    };
    // A value outside the table (bad scene data) names the first minigame rather than crashing.
    static constexpr const char* LevelName(Stages stage) {
        // Going through a signed 32-bit value and then to the unsigned size_t lets one comparison
        // reject both ends. A stage of -1 becomes a huge index and 11 equals the table size, so
        // both give "GREEN_RED", while 10 still gives "LIGHTNING".
        auto index = static_cast<std::size_t>(static_cast<std::int32_t>(stage));
        return index < LEVEL_NAME.size() ? LEVEL_NAME[index] : LEVEL_NAME[0];
    }

    // Seconds before the win screen, by minigame: red light, candy, tug, glass, survival,
    // plate jumping, hide and seek, bomb tag, marbles, paper flipping.
    static constexpr std::array<int, 10> WIN_DELAY_TIME = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    // Entry i holds i + 1, so IDLE[0] is 1 and IDLE[9] is 10. Like WIN_DELAY_TIME it has ten
    // entries against the eleven of LEVEL_NAME, so index 10, which LevelName accepts, lies past
    // the end of both.
    static constexpr std::array<int, 10> IDLE = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    static constexpr const char* TXT_READY = "READY!";

    // Animation state names.
    static constexpr const char* ANIM_IDLE = "Idle";
    // States are chosen by text at run time, as in DollCamera::PlayAnim, so a misspelt name still
    // compiles.
    static constexpr const char* ANIM_RUN = "Run";
    static constexpr const char* ANIM_CHANGEIDLE = "ChangeIdle";
    static constexpr const char* ANIM_JUMPGOAL = "JumpGoal";
    static constexpr const char* ANIM_JUMPFLY = "JumpFly";
    static constexpr const char* ANIM_PULL = "Pull";
    static constexpr const char* ANIM_DIE = "Die";
    static constexpr const char* ANIM_FALL = "Fall";
    static constexpr const char* ANIM_VICTORY = "Victory";

    // Tags.
    static constexpr const char* TAG_FINISH = "Finish";
    static constexpr const char* TAG_UNTAGGED = "Untagged";
    // Capitals vary between the tags ("break" and "enemy", but "Player" and "Final"). Copy the
    // text exactly when tagging an object, because the compiler cannot notice a mismatch.
    static constexpr const char* TAG_BREAK = "break";
    static constexpr const char* TAG_EXTRA = "extra";
    static constexpr const char* TAG_INSIDE = "inside";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "enemy";
    // A separate tag from TAG_FINISH, despite the similar name; the two are not interchangeable.
    static constexpr const char* TAG_FINAL = "Final";

    // Names under which the sound player plays one-shot sounds.
    static constexpr const char* SOUND_RUNNING = "Running";
    static constexpr const char* SOUND_GUNSHOOT = "GunShoot";
    static constexpr const char* SOUND_WINGAME = "WinGame";
    static constexpr const char* SOUND_LOSEGAME = "LoseGame";
    static constexpr const char* SOUND_WINCONDITIONS = "WinConditions";
    static constexpr const char* SOUND_ABOUTTOLOSE = "AboutToLose";
    static constexpr const char* SOUND_HITBUYBULLETS = "HitBuyBullets";
    static constexpr const char* SOUND_SPIN = "Spin";
    static constexpr const char* SOUND_COLLECTSPIN = "CollectSpin";
    static constexpr const char* SOUND_COUNTDOWN = "CountDown";
    static constexpr const char* SOUND_MAP1 = "SoundMap1";
    static constexpr const char* SOUND_MAP3 = "SoundMap3";
    static constexpr const char* SOUND_BROKEN_GLASS = "BrokenGlass";
    static constexpr const char* SOUND_GREEN_LIGHT = "GreenLight";
    static constexpr const char* SOUND_RED_LIGHT = "RedLight";
    static constexpr const char* SOUND_PUNCH = "Punch";
    static constexpr const char* SOUND_BOUND = "Bound";
    static constexpr const char* SOUND_LAND = "Land";
    static constexpr const char* SOUND_FIRE_WORK_CONFETTI = "FireworkConfetti";
    static constexpr const char* SOUND_SHOOTING_KNIFE = "ShootingKnife";
    static constexpr const char* SOUND_KNIFE_HIT = "KnifeHit";
    static constexpr const char* SOUND_FIRE_WORK = "Firework";
    static constexpr const char* SOUND_MARBLE_THROW = "MarbleThrow";
    static constexpr const char* SOUND_MARBLE_LANDING = "MarbleLanding";
    static constexpr const char* SOUND_MARBLE_IN_HOLE = "MarbleInHole";
    static constexpr const char* SOUND_REWARD_DAILY = "RewardDaily";
    static constexpr const char* SOUND_REWARD_DAILY_X2 = "RewardDailyx2";
    static constexpr const char* SOUND_SLAP = "Slap";
    static constexpr const char* SOUND_PAPERDIRT = "PaperDirt";
    static constexpr const char* SOUND_PAPERPAPER = "PaperPaper";
    static constexpr const char* SOUND_PAPERCORNER = "PaperCorner";
    static constexpr const char* SOUND_CLOCK = "Clock";
    // The constant and its text differ here, and "riseText" below breaks the usual capitals; the
    // text is the name handed to the player, so derive nothing from the constant.
    static constexpr const char* SOUND_Complete = "BG_Complete";
    static constexpr const char* SOUND_RISE_TEXT = "riseText";
    static constexpr const char* SOUND_Swoosh = "Swoosh";

    // Analytics event names and prefixes.
    static constexpr const char* FB_INTER_AD_SHOW = "INTER_AD_SHOW";
    static constexpr const char* FB_VIDEO_REWARD_AD_SHOW = "VIDEO_REWARD_AD_SHOW";
    // From this line on each string is a stem ending in an underscore, whereas the two ad events
    // above are whole names. LogLevelEvent takes such a stem, hands it to LevelEvent with the day
    // shown, then adds "_" and the level name, so a stage numbered 3 ends the event in "_GLASS".
    static constexpr const char* FB_LOSE_LEVEL_ = "LOSE_LEVEL_";
    static constexpr const char* FB_WIN_LEVEL_ = "WIN_LEVEL_";
    static constexpr const char* FB_START_LEVEL_ = "START_LEVEL_";
    static constexpr const char* FB_PLAY_LEVEL_ = "PLAY_LEVEL_";
    static constexpr const char* FB_CLICK_BUTTON_ = "CLICK_BUTTON_";
    static constexpr const char* FB_AD_REWARD_BOOSTER_ = "AD_REWARD_BOOSTER_";
    static constexpr const char* FB_REWARD_NEXT_LEVEL_ = "REWARD_NEXT_LEVEL_";
    static constexpr const char* FB_REWARD_GOLD_LEVEL_ = "REWARD_GOLD_LEVEL_";
    static constexpr const char* FB_INTERNET_CHECK_ = "INTERNET_CHECK_";
    // The constants for the two spin events lack the trailing underscore, but their texts have it;
    // adding another at the call would double it.
    static constexpr const char* FB_SPIN_FREE = "SPIN_FREE_";
    static constexpr const char* FB_SPIN_REWARD = "SPIN_REWARD_";
    static constexpr const char* FB_REWARD_SKIN_ = "REWARD_SKIN_";
    static constexpr const char* FB_REWARD_DAILY_ = "REWARD_DAILY_";
    static constexpr const char* FB_BUY_SKIN_GOLD_ = "BUY_SKIN_GOLD_";
    static constexpr const char* FB_USE_SKIN_ = "USE_SKIN_";
    static constexpr const char* FB_CLAIM_DAILY_DAY_ = "CLAIM_DAILY_DAY_";
};

} // namespace tenfold
