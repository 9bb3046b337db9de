#pragma once
// The event-bus topics; each name equals its constant's name.

namespace tenfold {

struct ObserverKey {
    ObserverKey() = delete;
    static constexpr const char* ReadyGame = "ReadyGame";
    static constexpr const char* StartGame = "StartGame";
    static constexpr const char* GameOver = "GameOver";
    static constexpr const char* Victory = "Victory";
    static constexpr const char* EnemyDead = "EnemyDead"; // the dead enemy
    static constexpr const char* Booster = "Booster";     // the booster switched on
    static constexpr const char* Punch = "Punch";
    static constexpr const char* PlayerHaveKill = "PlayerHaveKill";
    static constexpr const char* _3sToExplode = "_3sToExplode";
    static constexpr const char* ActiveBomb = "ActiveBomb"; // the activated bomb controller's transform
    static constexpr const char* PlayerExplodeButRevive = "PlayerExplodeButRevive";
    static constexpr const char* SpawnNewMarble = "SpawnNewMarble";
    static constexpr const char* MarbleStop = "MarbleStop";
    static constexpr const char* MarbleInHole = "MarbleInHole";   // the marble
    static constexpr const char* MarbleOutHole = "MarbleOutHole"; // the marble
    static constexpr const char* PaperFlip = "PaperFlip";         // bool from the struck paper's tilt
    static constexpr const char* FlatFall = "FlatFall";
    static constexpr const char* SlideToTab = "SlideToTab"; // int index of the page turned to
};

} // namespace tenfold
