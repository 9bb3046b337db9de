/*
 * Holds the per-minigame differences in fighter motion as code. Each function starts from the
 * struct's defaults, which are the bomb tag values, and overwrites only the fields in which a
 * minigame differs. Changing a default in the header therefore changes each minigame that does not
 * set that field here.
 */
#include "fighters/fighter_motion_settings.h"

namespace tenfold {

PlayerMotionSettings PlayerMotionRow(Stages stage) {
    using S = PlayerMotionSettings;
    S row; // bomb tag
    switch (stage) {
    case Stages::hideandseek:
        // A jump's speed goes with the root of this value's size, so -1 instead of -1.5 gives
        // about 0.82 of the default speed.
        row.jumpForce = -1.0f;
        row.stunTime = 2.0f;
        row.landFeedback = false;
        row.launched = S::Launched::AlongForceAndJoystick;
        row.victoryTurn = false;
        break;
    case Stages::jumping:
        row.speed = 12.0f;
        row.jumpForce = -1.0f;
        // PlayerFighter skips the ground probe only while jumping and not falling. Starting at
        // false lets the first jump rise unprobed, which matters with the box probe, where a miss
        // means a fall.
        row.isFalling = false;
        row.stunnable = false;
        row.landFeedback = false;
        row.launched = S::Launched::Descending;
        row.letGo = S::LetGo::Shove;
        row.runEndsPunch = false;
        row.victoryTurn = false;
        row.probe = S::Probe::Box;
        break;
    case Stages::survival:
        row.stunnable = false;
        row.letGo = S::LetGo::Nothing;
        row.runEndsPunch = false;
        row.arrowFacesCamera = false;
        break;
    default:
        break;
    }
    return row;
}

BotMotionSettings BotMotionRow(Stages stage) {
    BotMotionSettings row; // bomb tag
    if (stage == Stages::hideandseek) {
        row.stunTime = 2.0f;
        row.minRestTime = 0.0f;
        row.maxRestTime = 1.0f;
        row.landFeedback = false;
        row.faceWanderPoint = true;
        row.faceSteeringEarly = true;
        row.punchesWhileStunned = true;
    }
    if (stage == Stages::survival) {
        row.minRestTime = 1.0f;
        row.maxRestTime = 3.0f;
        row.minWalkRadius = 12.0f;
        row.maxWalkRadius = 15.0f;
        row.landFeedback = false;
        row.faceWanderPoint = true;
    }
    return row;
}

} // namespace tenfold
