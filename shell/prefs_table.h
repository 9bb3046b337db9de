// Every persisted value with a fixed key, one row each: PREF(kind, property, key, default).
// Deliberately without an include guard: prefs.h and prefs.cpp each define PREF and
// include this table, so a value is added in one line and cannot drift between them.
//   Int      a getter and a setter
//   Counter  an Int that game code also changes by an amount (Add, saturating)
//   Bool     stored as 1 and 0, read true only for 1
//   Text     a string; absent reads as empty
// `key` names a PreConsts constant.

PREF(Int, SAVELEVEL, SAVE_LEVEL, 0)              // build index of the next level scene, 1..10
PREF(Counter, SAVELEVELSHOW, SAVE_LEVEL_SHOW, 0) // the day shown after "DAY "
PREF(Counter, SAVE_START_LEVEL, SAVE_START_LEVEL, 0)

// Each minigame's own level counter.
PREF(Counter, SAVELEVELGREENRED, SAVE_LEVEL_GREEN_RED, 1)
PREF(Counter, SAVELEVELCANDY, SAVE_LEVEL_CANDY, 0) // starts at 0, unlike the others
PREF(Counter, SAVELEVELTUG, SAVE_LEVEL_TUG, 1)
PREF(Counter, SAVELEVELGLASS, SAVE_LEVEL_GLASS, 1)
PREF(Counter, SAVELEVELSURVIVAL, SAVE_LEVEL_SURVIVAL, 1)
PREF(Counter, SAVELEVELJUMPING, SAVE_LEVEL_JUMPING, 1)
PREF(Counter, SAVELEVELHIDEANDSEEK, SAVE_LEVEL_HIDE_AND_SEEK, 1)
PREF(Counter, SAVELEVELBOMB, SAVE_LEVEL_BOMB, 1)
PREF(Counter, SAVELEVELMARBEL, SAVE_LEVEL_MARBLE, 1)
PREF(Counter, SAVELEVELPAPER, SAVE_LEVEL_PAPER, 1)

PREF(Counter, SAVEMONEY, SAVE_MONEY, 0) // coins; no bound is enforced here beyond the int range
PREF(Counter, SAVEPIGBANK, SAVE_PIG_BANK, 0)

PREF(Int, SAVESOUND, SAVE_SOUND, 0)     // 1 = music and named one-shots off
PREF(Int, SAVEVIBRATE, SAVE_VIBRATE, 0) // 1 = sound effects muted (despite the key's name)

PREF(Int, SAVETIMESPINUI, SAVE_TIMESPINUI, 0) // seconds until the next free spin; 0 = no countdown
PREF(Counter, SAVEFREESPIN, SAVE_FREE_SPIN, 1)

PREF(Text, SAVETIMEDAILY, SAVE_TIME_DAILY, "")   // "yyyy-MM-dd HH:mm" of the last claim; empty = never
PREF(Int, SAVENUMBERDAILY, SAVE_NUMBER_DAILY, 0) // day 1..7 of the daily cycle claimed last
PREF(Counter, SAVEFREEBOOSTER, SAVE_FREE_BOOSTER, 0)

PREF(Bool, SAVERATE5STAR, SAVE_RATE_5STAR, false)
PREF(Bool, SAVE_SHOW_SEASON, SAVE_SHOW_SEASON, false)

PREF(Int, SAVESKINCURRENT, SAVE_SKINCURRENT, 0)
PREF(Text, SAVETIMEUNLOCKSKIN, SAVE_TIME_UNLOCK_SKIN, "")
PREF(Int, HAVENEWSKIN, HAVE_NEW_SKIN, 0) // 1 = a new skin waits to be seen
