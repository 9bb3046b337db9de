#pragma once
// Where each brawling minigame departs from the common fighter frame step: one row per
// minigame for its player fighter and, where it has them, for its walking bots. The player
// and bot motion components take a row at construction; a scene may still edit the values.
#include "shell/enums.h"

namespace tenfold {

struct PlayerMotionSettings {
    // How a launched fighter moves until it lands.
    enum class Launched {
        AlongForce,            // along the launch direction instead of the joystick
        AlongForceAndJoystick, // along the launch direction, and the joystick too
        Descending,            // along (direction - up) at half speed instead of the joystick
    };
    // What letting go of the joystick after running does.
    enum class LetGo { Punch, Shove, Nothing };
    // How the fighter feels the ground below it.
    enum class Probe {
        Ray, // 0.05 m straight down from the feet
        Box, // a tall box under the feet; the first miss is a fall off the map
    };

    float speed = 3.0f;      // metres per second
    float jumpForce = -1.5f; // with gravity and jump height, the jump's upward speed
    float stunTime = 1.5f;   // seconds
    bool isFalling = true;   // initial value of the flag
    bool stunnable = true;
    bool landFeedback = true; // "Land" and the land effect on landing after a launch
    Launched launched = Launched::AlongForce;
    LetGo letGo = LetGo::Punch;
    bool runEndsPunch = true;     // starting to run cuts a punch short
    bool victoryTurn = true;      // the victory pose faces the camera, the mover off
    bool arrowFacesCamera = true; // keeps `arrowOnHead` turned to the camera each frame
    Probe probe = Probe::Ray;
};

struct BotMotionSettings {
    float stunTime = 1.5f;    // seconds
    float minRestTime = 1.0f; // seconds at a wander point, drawn uniformly
    float maxRestTime = 2.0f;
    float minWalkRadius = 15.0f; // metres to a new wander point, drawn uniformly
    float maxWalkRadius = 20.0f;
    bool landFeedback = true;       // "Land" and the land effect on landing after a launch
    bool faceWanderPoint = false;   // turns to a new wander point as it picks it
    bool faceSteeringEarly = false; // faces its steering target before its flee check, not after arriving
    bool punchesWhileStunned = false;
};

// The rows of the minigames whose fighters share this motion. A minigame without a row gets
// the bomb tag values.
PlayerMotionSettings PlayerMotionRow(Stages stage);
BotMotionSettings BotMotionRow(Stages stage);

} // namespace tenfold
