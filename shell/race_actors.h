#pragma once
// The red-light race as the level manager sees it. The minigame's runners, bots and doll
// implement these; the manager only relays orders and plays the opening of the first map.
#include <string_view>

#include "engine/scene/component.h"

namespace tenfold {

// A bot runner of the race.
class RaceBot : public engine::Component {
public:
    // Starts running after `delay` seconds (a green light began).
    virtual void StartRun(float delay) = 0;
    // Stops after a random time in [timeMin, timeMax] seconds (a red light began).
    virtual void IeTimeStopEnemy(float timeMin, float timeMax) = 0;
};

// The player's runner of the race.
class RaceRunner : public engine::Component {};

// The doll's camera rig, which plays the opening shot of the first map by state name.
class DollCamera : public engine::Component {
public:
    virtual void PlayAnim(std::string_view state) = 0;
};

} // namespace tenfold
