/*
 * Gives the game's screens fixed label texts as compile-time constants inside a struct that cannot
 * be constructed; the non-empty prefixes end in a space, so a value can follow them directly.
 */
#pragma once
// Label prefixes and words of the in-game screens.

namespace tenfold {

struct UIStrings {
    UIStrings() = delete;
    static constexpr const char* preStringEnemyLeft = "";
    static constexpr const char* preStringKill = "KILL: ";
    static constexpr const char* preStringRound = "ROUND: ";
    static constexpr const char* preStringMarbleInHole = "";
    static constexpr const char* preStringMarbleLeft = "MARBLE: ";
    static constexpr const char* stringFree = "FREE";
    static constexpr const char* stringClaim = "CLAIM";
    static constexpr const char* loadingString = "LOADING";
};

} // namespace tenfold
